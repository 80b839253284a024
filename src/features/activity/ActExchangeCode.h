// The exchange-code page: a typed code, sent as typed, pays the reward attached to it.
#pragma once

#include "features/activity/ActivityBody.h"

namespace vaq {

class StageTextInput;

class ActExchangeCode : public ActivityBody {
public:
    ActExchangeCode(const Ref<UI>& view, const std::string& page);

    void onResize(double width, double height) override;

    const Ref<StageTextInput>& input() const { return input_; }

private:
    void claim();
    void onAnswer(const std::string& text);

    Ref<StageTextInput> input_;
    std::string defaultText_;
};

} // namespace vaq
