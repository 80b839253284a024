/*
 * Lays out a scrolling list of element rows in which at most one is unfolded to show its heroes.
 * show() refreshes the hero data and then asks for the team info, and onTeamInfo() stores the
 * heroes by element and writes the totals. open() does the layout for taps and replies alike,
 * reading heroesByElement_ and recording the unfolded element in currKey_. Hero rows are borrowed
 * from the pool of TeamAddItem and handed back at the start of each layout.
 */
#include "features/propertyAdd/PropertyAddView.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerHero.h"
#include "display/Scroller.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kArea{134, 140, 614, 850};
constexpr double kElementPitch = 112;
constexpr double kHeroPitch = 168;
} // namespace

void PropertyAddView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    scroller_ = skin->add<Scroller>(kArea.width, kArea.height);
    scroller_->setPosition(kArea.x, kArea.y);
    for (int element = 1; element <= FiveItem::kElements; ++element) {
        const auto row = elementRows_[element] = scroller_->add<FiveItem>();
        row->showUI(skin->group("child_0")->clone());
        row->setName("element_" + std::to_string(element));
        row->setFive(element);
        // A tap on the unfolded element passes kNone, which folds it again.
        row->tapped.connect(this, [this, element] { open(element == currKey_ ? kNone : element); });
    }
    // No heroes are known yet, so this just puts the rows in place, at 0, 112, 224, 336 and 448.
    open(kNone);

    backButton_ = makeButton(skin, "child_2");
    onTouchEnd(backButton_, this, [] { Global::viewManager->show(Screen::ArenaView); });
    // The first two are patterns that get cloned and are not shown themselves; the third is the
    // back button, which waits for onTeamInfo().
    setPartsVisible(skin, {"child_0", "child_1", "child_2"}, false);
}

void PropertyAddView::onResize(double, double)
{
    scroller_->setHeight(kArea.height + extraHeight());
    moveDown(backButton_, extraHeight());
}

void PropertyAddView::show(const ViewData& data)
{
    cData_ = data.value();
    // The heroes come first because each TeamAddItem looks its hero up in ManagerHero by id.
    ManagerHero::refreshHeroData(
        then([this] { Service::Instance().champion_getTeamInfo(then(&PropertyAddView::onTeamInfo)); }));
}

void PropertyAddView::onTeamInfo(const std::string& text)
{
    const Value reply = Parser::parse(text);
    heroesByElement_.clear();
    if (reply["msg"].toInt() == Msg::kServerError)
        return;

    int firstWithScore = kNone;
    for (const auto& [key, info] : reply.fields()) {
        const int element = toInt(key);
        if (!elementRows_.contains(element)) {
            Global::viewManager->floatTip(getLang("functions.propertyAdd.PropertyAddView_0"));
            continue;
        }
        double total = 0;
        for (const Value& hero : info["champs"].items())
            total += teamScoreOf(hero);
        heroesByElement_[element] = info["champs"];
        elementRows_[element]->showAllValue(toInt(total));
        // Remembers the first element, in the order of the reply, whose total is above zero; it is
        // opened when the caller named none.
        if (total > 0 && firstWithScore == kNone)
            firstWithScore = element;
    }
    backButton_->setVisible(!cData_.isNull());
    open(cData_.isNull() ? firstWithScore : cData_["fType"].toInt());
    scroller_->setScrollY(0);
}

void PropertyAddView::open(int element)
{
    // The list is emptied before the rows go back to the pool, so the loop below can take the same
    // rows out again.
    for (const auto& row : std::exchange(heroRows_, {}))
        row->clear();
    // Indexing adds an empty entry for an unknown element or kNone, which then counts as having no
    // heroes.
    const Value::Items& heroes = heroesByElement_[element].items();
    currKey_ = heroes.empty() ? kNone : element;

    double y = 0;
    // The map runs by ascending element. With element 2 open and three heroes, the rows stand at 0
    // and 112, the heroes at 224, 392 and 560, and element 3 at 728.
    for (const auto& [key, elementRow] : elementRows_) {
        elementRow->setY(y);
        elementRow->setOpen(key == currKey_);
        y += kElementPitch;
        if (key != currKey_)
            continue;
        for (const Value& hero : heroes) {
            const auto row = heroRows_.emplace_back(TeamAddItem::getTeamAddItem(skin->group("child_1")));
            row->show(hero);
            row->setY(y);
            scroller_->addChild(row);
            y += kHeroPitch;
        }
    }
    scroller_->setScrollY(scroller_->scrollY()); // back into the range that is left
}

} // namespace vaq
