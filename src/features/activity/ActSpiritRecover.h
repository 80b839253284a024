// The stamina-recovery page: it tells when a stay in the chat gives stamina back, and leads there.
#pragma once

#include "features/activity/ActivityBody.h"

namespace vaq {

class ActSpiritRecover : public ActivityBody {
public:
    ActSpiritRecover(const Ref<UI>& view, const std::string& page);

    void onResize(double width, double height) override;
};

} // namespace vaq
