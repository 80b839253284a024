// The rounds of one chapter, as rows that open into their difficulties.
#pragma once

#include "data/reply/AdventureData.h"
#include "features/adventure/Accordion.h"
#include "ui/layout/UI.h"

namespace vaq {

class AdvRoundList : public Accordion {
public:
    static constexpr Rect kArea{141, 200, 600, 780};

    explicit AdvRoundList(Ref<UI> rowTemplate);

    void show(const AdvChapterData& chapter);
    /// Opens a row on a difficulty (both from 0), and makes it the target of the guide to the difficulties.
    void selectItemAt(int rowIndex, int hardIndex);

private:
    Ref<UI> rowTemplate_;
};

} // namespace vaq
