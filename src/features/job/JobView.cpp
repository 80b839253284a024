/*
 * Runs the job screen: it builds a slot for each row of the table, fills them from the server's
 * answer and sends the player's commands. Each show starts a chain in which the heroes are
 * refreshed, then the job info is requested, then onInfo hands the running jobs to the open slots.
 * Collecting, stopping and unlocking end in RefShow on success, which runs that chain again, so
 * slots are not patched one by one. The static Instance lets callbacks and the hero picker reach
 * the screen without holding it.
 */
#include "features/job/JobView.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/Income.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerHero.h"
#include "data/player/Player.h"
#include "features/job/JobItem.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/boxes/GetView.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kListArea{124, 66, 630, 825};
constexpr double kSlotGap = 5;
constexpr int kFirstSlotGuideStep = 5004;

constexpr int kStopped = 602;
constexpr int kUnlocked = 603;
constexpr int kCollected = 609;
constexpr int kNothingFinished = 612;
constexpr int kNotEnoughGold = 205;

void toast(const std::string& text)
{
    Global::viewManager->floatTip(text);
}
} // namespace

JobView::JobView()
{
    // Set on construction, so the latest screen made is the one that RefShow and getFieldCount
    // work on.
    Instance = Ref(this);
}

void JobView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    const auto pattern = takeTemplate(skin, "item");
    slotHeight_ = pattern->height();
    list_ = addScroller(skin, kListArea);
    for (const Ref<JobItemTemplate>& row : ManagerJob::jobItemTable.values()) {
        // Such a slot is not even created here, so it takes no room in the list and is never
        // counted.
        if (Global::isAppStore && row->openFactor == JobItemTemplate::kByVip)
            continue;
        const auto slot = list_->add<JobItem>(pattern->clone());
        slot->show(row);
        slot->collectRequested.connect(this, &JobView::collect);
        slot->stopRequested.connect(this, &JobView::stop);
        slot->openRequested.connect(this, &JobView::unlock);
        slot->tappedEmpty.connect(this, [this] { openPicker(false); });
        slots_.push_back(slot);
    }
    layOut();
    if (!slots_.empty()) {
        HardGuideManager::registerDisplayObject(kFirstSlotGuideStep, 0, slots_.front());
        HardGuideManager::registerDisplayObject(kFirstSlotGuideStep, 1, slots_.front());
    }
    makeTextButton(skin, "txt_fast", "btn_fast")->released.connect(this, [this] {
        // The list stays empty until a reply of job_info names an open slot, so this also answers
        // a tap that comes too early.
        if (fieldCount_.empty())
            return toast(getLang("functions.job.JobView_2"));
        openPicker(true);
    });
    makeTextButton(skin, "txt_all", "btn_all")->released.connect(this, &JobView::collectAll);
    // The guide can freeze the list while it points at a slot; the next show lets it scroll again.
    HardGuideManager::jobListMustStop.connect(this, [this] { enableSlide(false); });
}

void JobView::onResize(double, double)
{
    const double extra = extraHeight() + 10;
    list_->setHeight(kListArea.height + extra);
    lengthen(skin, {"frame"}, extra);
    moveDown(skin, {"btn_fast", "btn_all", "line"}, extra);
}

void JobView::show(const ViewData&)
{
    // Has to come before the hero picker is built, since its tabs are made from these tables.
    HeroJobModel::DictionaryInit();
    // Both go together: a hero list that does not arrive leaves no ids behind without their heroes.
    heroes_.clear();
    heroOrder_.clear();
    ManagerHero::refreshHeroData(then(&JobView::requestInfo));
    enableSlide(true);
}

void JobView::RefShow()
{
    if (const auto view = Instance.lock())
        view->show({});
}

std::pair<int, int> JobView::getFieldCount()
{
    // Without a living screen both counts are 0, which leaves the picker with no free slot.
    const auto view = Instance.lock();
    if (!view)
        return {0, 0};
    int open = 0;
    int busy = 0;
    for (const Ref<JobItem>& slot : view->slots_) {
        open += slot->isOpen ? 1 : 0;
        // A finished job that is not yet collected keeps its model and counts as busy. Three open
        // slots, one at work and one finished, give 3 and 2.
        busy += slot->isOpen && slot->haseJobHeroData() ? 1 : 0;
    }
    return {open, busy};
}

void JobView::enableSlide(bool enabled)
{
    list_->setAxes(enabled ? Axes::Vertical : Axes::None);
}

void JobView::requestInfo()
{
    Service::Instance().job_info(then(&JobView::onInfo));
}

void JobView::onInfo(const std::string& text)
{
    const Value reply = Parser::parse(text);
    for (const Ref<JobItem>& slot : slots_)
        slot->clearHeroIcon();
    // Despite its name this is a list of the ids of open slots, not a number.
    fieldCount_.clear();
    for (const Value& id : reply["fieldCount"].items()) {
        fieldCount_.push_back(id.toInt());
        for (const Ref<JobItem>& slot : slots_) {
            // The loop just opens slots: an id absent from a later reply does not lock its slot
            // again.
            if (slot->itemId == id.toInt() && !slot->isOpen)
                slot->isOpen = true;
        }
    }
    // Emptied here as well as in show, so that a second reply does not list each hero twice.
    heroOrder_.clear();
    for (const Value& entry : reply["champList"].items()) {
        const auto model = make<HeroJobModel>();
        model->initData(entry);
        // Later steps read heroData without a check, so an entry that gave none must not enter the
        // lists.
        if (!model->heroData)
            continue;
        heroes_[model->heroData->championId] = model;
        heroOrder_.push_back(model->heroData->championId);
    }
    // Placed after the ids are applied, so that a slot opened by this reply moves up among the
    // open ones.
    layOut();

    // The n-th running job goes to the n-th open slot.
    const Value::Items& running = reply["info"].items();
    // Advances for open slots alone. If the first and third slots are open, the first job goes to
    // the first and the second job to the third.
    size_t next = 0;
    for (const Ref<JobItem>& slot : slots_) {
        if (!slot->isOpen)
            continue;
        if (next >= running.size()) {
            slot->updateItem(nullptr);
            continue;
        }
        const Value& job = running[next++];
        const auto found = heroes_.find(job["champid"].toInt());
        // The job has already used up its place, so this slot is shown empty and the next job
        // still goes to the next open slot.
        if (found == heroes_.end()) {
            toast(getLang("functions.job.JobView_3") + job["champid"].toText());
            slot->updateItem(nullptr);
            continue;
        }
        // The job's entry must be taken in first, because updateItem draws from the model and
        // starts the count-down from its seconds.
        found->second->initJobinfo(job);
        slot->updateItem(found->second);
    }
    for (const Ref<JobItem>& slot : slots_) {
        if (!slot->isOpen)
            slot->updateItem(nullptr);
        // Must follow updateItem, whose locked look shows the open button regardless of the
        // player's level.
        slot->isShowOpenBtn();
    }
}

// Open slots first, then locked ones, each in the table's order.
void JobView::layOut()
{
    // With a slot height of 100 the slots stand at 0, 105, 210 and so on, and the locked ones
    // continue where the open ones end.
    double y = 0;
    for (const bool open : {true, false}) {
        for (const Ref<JobItem>& slot : slots_) {
            if (slot->isOpen != open)
                continue;
            slot->setY(y);
            y += slotHeight_ + kSlotGap;
        }
    }
}

std::vector<Ref<HeroJobModel>> JobView::heroOrder() const
{
    std::vector<Ref<HeroJobModel>> order;
    // The lookup throws for an unknown id; it holds because onInfo adds an id and its hero
    // together and show clears both.
    for (const int id : heroOrder_)
        order.push_back(heroes_.at(id));
    // Sorted by rising quality, then split so that heroes with a state beyond STATE_POS4 come
    // last. Both steps are stable, so the split keeps the sorting: qualities 3, 1, 2 with the hero
    // of quality 1 at work come out as 2, 3, 1.
    std::ranges::stable_sort(order, {}, [](const Ref<HeroJobModel>& model) { return model->quality; });
    // The iterator form: clang cannot build the ranges form's result with this standard library.
    std::stable_partition(order.begin(), order.end(),
        [](const Ref<HeroJobModel>& model) { return model->heroData->state <= Const::STATE_POS4; });
    return order;
}

void JobView::openPicker(bool isFast)
{
    const auto data = make<JobData>();
    data->jobHeroList = heroOrder();
    data->fieldCount = fieldCount_;
    data->isFast = isFast;
    Global::viewManager->show(Screen::JobSelect, data);
}

void JobView::collect(const Ref<JobItem>& slot)
{
    // The call below reads the hero's id from the model, which an empty slot does not have.
    if (!slot->haseJobHeroData())
        return;
    Service::Instance().job_finish(then([this](const std::string& text) {
        const Value reply = Parser::parse(text);
        // An answer that does not parse is shown to the player as it came.
        if (reply.isNull())
            return (void)Global::viewManager->alert(text);
        // This reply is a list: the code stands in its first entry and the reward in its second.
        if (reply[0]["msg"].toInt() != kCollected)
            return;
        const std::string rewardText = reply[1]["income"].toText();
        const auto income = IncomeManager::unpackIncome(rewardText);
        std::string amount;
        if (income->coin > 0)
            amount = getLang("functions.job.JobItem_7") + std::to_string(income->coin);
        if (income->heroExp > 0)
            amount = getLang("functions.job.JobItem_6") + std::to_string(income->heroExp);
        // The reward may have changed the heroes, so their data is flagged before RefShow asks for
        // it again.
        ManagerHero::isHeroDataDirty = true;
        // Items get the pop-up, and the amount put together above is left out; a reward without
        // items is told in a message box. RefShow is handed to both.
        if (!income->obj.empty()) {
            Global::viewManager->addPopUp(
                Screen::GetView, RewardList{dropsOf(IncomeManager::getIncomeArray(rewardText)), &JobView::RefShow});
            return;
        }
        Global::viewManager->alert(getLang("functions.job.JobItem_5") + amount, false, &JobView::RefShow);
    }),
        slot->model()->heroData->championId);
}

void JobView::stop(const Ref<JobItem>& slot)
{
    Global::viewManager->alert(getLang("functions.job.JobItem_8"), true, then([this, slot] {
        // Checked after the player confirms, because the count-down runs on behind the question
        // and the job may have finished meanwhile.
        if (slot->timeText() == "00:00:00" || !slot->haseJobHeroData())
            return (void)Global::viewManager->alert(getLang("functions.job.JobItem_4"));
        Service::Instance().job_stop(
            [](const std::string& text) {
                if (Parser::parse(text)["msg"].toInt() != kStopped)
                    return (void)Global::viewManager->alert(getLang("functions.job.JobItem_3") + text);
                ManagerHero::isHeroDataDirty = true;
                RefShow();
            },
            slot->model()->heroData->championId);
    }));
}

void JobView::unlock(const Ref<JobItem>& slot)
{
    // The callbacks keep the table row and not the slot, as its id and way of opening are all they
    // need.
    const Ref<JobItemTemplate> row = slot->jobItemMod;
    Global::viewManager->alert(row->getStr_2(), true, then([row] {
        Service::Instance().job_unlock(
            [row](const std::string& text) {
                const Value reply = Parser::parse(text);
                const int code = reply["msg"].toInt();
                if (code == kUnlocked) {
                    // The balance after the slot's price.
                    if (reply.has("cash"))
                        Global::player->cash = reply["cash"].toInt64();
                    RefShow();
                    return toast(getLang("functions.job.JobItem_2"));
                }
                // Handled before the way of opening is looked at, so a lack of gold leads to the
                // quick purchase for any kind of slot.
                if (code == kNotEnoughGold)
                    return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
                // Other refusals depend on the slot: a VIP slot offers the way to the VIP screen,
                // the rest just get a message.
                if (row->openFactor == JobItemTemplate::kByVip) {
                    Global::viewManager->alert(
                        getLang("functions.job.JobItem_1"), true, [] { Global::viewManager->show(Screen::VipView); });
                } else {
                    Global::viewManager->alert(getLang("functions.job.JobItem_0"));
                }
            },
            row->id);
    }));
}

void JobView::collectAll()
{
    if (fieldCount_.empty())
        return toast(getLang("functions.job.JobView_2"));
    // Jobs still running count here too, so passing this check does not mean that one is finished;
    // the server's own answer for that case is handled below.
    if (getFieldCount().second == 0)
        return toast(getLang("functions.job.JobView_1"));
    Service::Instance().job_finishBatch([](const std::string& text) {
        const Value reply = Parser::parse(text);
        if (reply["msg"].toInt() == kNothingFinished)
            return toast(getLang("functions.job.JobView_0"));
        // An error is not a reward: only a reply that carries what was earned opens the pop-up.
        if (!reply.has("coinInc") && !reply.has("expInc") && !reply.has("objInc"))
            return;
        // The coins after what was earned; gold that a job brought comes as the balance after it.
        if (reply.has("coin"))
            Global::player->coin = reply["coin"].toInt64();
        Global::player->takeBalance(reply);
        Global::viewManager->addPopUp(Screen::FastGetView, reply);
    });
}

} // namespace vaq
