// The arena's exchange tab (prizes bought with score) and history tab (past fights, each replayed on a tap).
// Each is built on a row template of the arena's layout and keeps its rows for reuse.
#pragma once

#include "base/Value.h"
#include "display/Scroller.h"
#include "ui/SkinView.h"

namespace vaq {

class GridStuff;

class ExchangeItem : public Sprite {
public:
    explicit ExchangeItem(const Ref<UI>& pattern);
    void showPrize(const Value& prize);

private:
    void receive();

    Ref<UI> view_;
    Ref<GridStuff> cell_;
    int sortId_ = 0;
    std::string items_;
};

class HistoryItem : public Sprite {
public:
    explicit HistoryItem(const Ref<UI>& pattern);
    void showEntry(const Value& entry);
    /// The date line: year, month and day in local time, without leading zeros.
    static std::string dateText(double epochMs);

    std::string historyId;

private:
    void replay();

    Ref<UI> view_;
};

/// The shared part: a scroller over rows taken from a template.
class ArenaTabList : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void onResize(double, double) override;
    const Ref<Scroller>& container() const { return container_; }

protected:
    virtual Rect area() const = 0;
    Ref<UI> pattern_;
    Ref<Scroller> container_;
};

class ExchangeList : public ArenaTabList {
public:
    void show(const ViewData&) override;

private:
    Rect area() const override { return {122, 246, 640, 710}; }
    void onPrizes(const std::string& text);
    std::vector<Ref<ExchangeItem>> rows_;
};

class HistoryList : public ArenaTabList {
public:
    void show(const ViewData&) override;

private:
    Rect area() const override { return {138, 246, 600, 710}; }
    void onHistory(const std::string& text);
    std::vector<Ref<HistoryItem>> rows_;
};

} // namespace vaq
