/*
 * Lists the rare books of the prop table and lets the player protect or rob the one in the detail
 * panel. A show asks for fresh book data, and onBooks then rebuilds the rows, picks one and fills
 * the panel; a tap on a row replaces that pick in current_, on which both buttons act. Entries are
 * copied between rows and panel, but the owned records inside them are shared references, so a
 * flag changed by protect appears in both once they are redrawn.
 */
#include "features/rareBook/RareBook.h"

#include "base/Saturating.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "features/rareBook/RobManager.h"
#include "ui/cells/CellArt.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ItemTouchEvent.h"

namespace vaq {
namespace {
constexpr Rect kList{150, 250, 590, 430};
constexpr double kGap = 10;
constexpr Point kMarkPlace{-4, -4};
constexpr int kProtectStep = 11004;
constexpr int kRobStep = 11005;

bool isProtected(const BookEntry& entry)
{
    return entry.owned && entry.owned->protecting == 1;
}

} // namespace

GridProtect::GridProtect()
    : mark_(addLayer(embedTexture("img_6"), kMarkPlace, false))
{
}

void GridProtect::clear()
{
    GridStuff::clear();
    mark_->setVisible(false);
}

// No entry empties the cell, a book not owned shows its table row with the number 0 and no mark,
// and an owned one is drawn from the prop found by its propId. The second case reads entry->row,
// so an entry without an owned record must carry a row.
void GridProtect::showStuffProtect(const BookEntry* entry)
{
    if (!entry)
        return clear();
    if (!entry->owned) {
        showStuff(entry->row->icon, entry->row->name, CornerManager::num(0));
        mark_->setVisible(false);
        return;
    }
    const auto row = ManagerProp::getProp(entry->owned->propId);
    if (!row)
        return;
    showStuff(row->icon, row->name, CornerManager::num(entry->owned->num));
    mark_->setVisible(entry->owned->protecting != 0);
}

BookItemRender::BookItemRender()
    : cell_(add<GridProtect>())
{
    cell_->hideName();
    cell_->setPosition(8, 8);
    // The tap sends a copy of the entry, which the listener in RareBook::showUI stores as
    // current_.
    cell_->tapped.connect(this, [this] { ItemTouchEvent::announce(*this, *cell_, make<BookEntry>(entry_)); });
}

void BookItemRender::setData(const BookEntry& entry)
{
    entry_ = entry;
    cell_->showStuffProtect(&entry);
    // Comes after showStuffProtect, which writes the mark too, so this value is the one that
    // stays.
    cell_->setProtected(isProtected(entry));
}

std::vector<BookEntry> RareBook::bookList()
{
    std::vector<BookEntry> books;
    for (const Ref<PropTemplate>& row : ManagerProp::propTable.values()) {
        if (row->type != PropTemplate::kRareBook)
            continue;
        if (const auto owned = ManagerProp::playerBook.at(row->id))
            books.push_back({owned, row});
        else
            books.push_back({nullptr, row});
    }
    return books;
}

void RareBook::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    // Tiles of 130 with gaps of 10: four across take 550 of the list's 590, five would need 690.
    list_ = skin->add<List<BookEntry>>(kList.width, kList.height,
        ListLayout{.width = BookItemRender::kSize, .height = BookItemRender::kSize, .gap = kGap, .tiled = true},
        [] { return make<BookItemRender>(); });
    list_->setName("books");
    list_->setPosition(kList.x, kList.y);
    ItemTouchEvent::listen(list_, this, [this](ItemTouchEvent& event) {
        if (const auto entry = event.data.record<BookEntry>()) {
            current_ = *entry;
            showDetail();
        }
    });

    const Ref<UI> detail = skin->group("detail");
    detailCell_ = detail->add<GridProtect>();
    detailCell_->setPosition(detail->child("cell")->x(), detail->child("cell")->y());
    detailCell_->hideName();
    detailCell_->setTouchable(false);
    protectButton_ = makeTextButton(detail, "txt_protect", "btn_protect");
    protectButton_->released.connect(this, &RareBook::protect);
    robButton_ = makeTextButton(detail, "txt_rob", "btn_rob");
    robButton_->released.connect(this, &RareBook::rob);
    onTouchEnd(skin->child("btn_vip"), this, [] { Global::viewManager->show(Screen::VipView); });
    setPartsVisible(skin, {"btn_vip", "vipCaption"}, !Global::isAppStore);
}

void RareBook::onResize(double, double)
{
    lengthen(skin, {"bg_list"}, extraHeight());
    // Computed from the constant height, not the current one, so repeated resizes do not add up:
    // 100 extra gives 530 each time.
    list_->setSize(kList.width, kList.height + extraHeight());
    moveDown(skin, {"detail"}, extraHeight());
    HardGuideManager::registerTarget(kProtectStep, protectButton_->getGuidePatch());
    HardGuideManager::registerTarget(kRobStep, robButton_->getGuidePatch());
}

void RareBook::show(const ViewData&)
{
    writeProtections();
    clearDetail();
    ManagerProp::refreshBookData(then(&RareBook::onBooks));
}

void RareBook::writeProtections()
{
    skin->text("txt_protection")
        ->setText(std::to_string(Global::player->nowProtection) + "/" + std::to_string(Global::player->maxProtection));
}

void RareBook::clearDetail()
{
    const Ref<UI> detail = skin->group("detail");
    detail->text("txt_name")->setText("");
    detail->text("txt_comment")->setText("");
    detailCell_->clear();
}

void RareBook::onBooks()
{
    // Keeps the player's place across a reload. With five books a selected 3 stays 3, while -1 or
    // 7 falls back to 0. current_ is then set again, because the rebuilt list holds new entries.
    const int selected = list_->selectedIndex();
    list_->setItems(bookList());
    if (list_->count() == 0)
        return;
    const int index = selected >= 0 && selected < list_->count() ? selected : 0;
    list_->setSelectedIndex(index);
    current_ = list_->items()[index];
    showDetail();
}

void RareBook::showDetail()
{
    const Ref<UI> detail = skin->group("detail");
    // current_ must hold an entry here; the callers set it just before or test it.
    const BookEntry& entry = *current_;
    const auto row = entry.owned ? ManagerProp::getProp(entry.owned->propId) : entry.row;
    protectButton_->setEnabled(static_cast<bool>(entry.owned));
    protectButton_->setText(getLang(!entry.owned ? "functions.rarebook.RareBook_2"
            : isProtected(entry)                 ? "functions.rarebook.RareBook_4"
                                                 : "functions.rarebook.RareBook_3"));
    detail->text("txt_name")->setText(row ? row->name : "");
    detail->text("txt_comment")->setText(row ? row->comment : "");
    detailCell_->showStuffProtect(&entry);
}

void RareBook::protect()
{
    if (!current_)
        return;
    const Ref<PropData> book = current_->owned;
    if (!book)
        return Global::viewManager->floatTip(getLang("functions.rarebook.RareBook_1"));
    // The lambda holds the book itself, so the reply changes the record the request was sent for,
    // even if another row was tapped meanwhile.
    Service::Instance().prop_protect(then([this, book](const std::string& text) {
        if (!RobManager::accepted(text))
            return Global::viewManager->floatTip(getLang("functions.rarebook.RareBook_0"));
        // Must run before the flag flips, since the old flag gives the direction. From 2,
        // protecting a book gives 1, and lifting that protection gives 2 again.
        Global::player->nowProtection = satAdd(Global::player->nowProtection, book->protecting == 1 ? 1 : -1);
        book->protecting = book->protecting == 1 ? 0 : 1;
        list_->refresh();
        if (current_ && current_->owned == book)
            showDetail();
        writeProtections();
    }),
        book->propId);
}

void RareBook::rob()
{
    // Needs no owned record: propId() falls back to the id of the table row.
    if (current_)
        RobManager::checkTargetAndRob(current_->propId());
}

} // namespace vaq
