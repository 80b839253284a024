#include "ui/layout/NativeDisplayManger.h"

#include "core/Global.h"
#include "display/Stage.h"

namespace vaq {

Ref<NativeDisplayManger> Global::nativeManager = make<NativeDisplayManger>();

void NativeDisplayManger::addSwf(const std::string& path)
{
    loader_->load(path, then(&NativeDisplayManger::onLoaded));
}

void NativeDisplayManger::removeSwf()
{
    Stage::instance().overlay().removeChild(std::exchange(shown_, nullptr));
}

void NativeDisplayManger::onLoaded(const Ref<Texture>& content)
{
    if (!content)
        return;
    removeSwf();
    shown_ = Stage::instance().overlay().add<Image>(content);
    shown_->setScale(Global::viewManager->viewRatio);
}

} // namespace vaq
