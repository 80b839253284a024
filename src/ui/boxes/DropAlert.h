// The message box for a single gain: one item cell and a line under it. Each showing makes a new one.
#pragma once

#include "ui/boxes/Alert.h"

namespace vaq {

class GridStuff;

class DropAlert : public Alert {
public:
    DropAlert();

    static Ref<DropAlert> show(const Ref<Sprite>& container, const std::string& topMsg, const std::string& iconURL,
        const std::string& iconName, int itemNum, const std::string& bottomMsg = "", bool isCancelShow = false,
        Callback enterFunc = {}, Callback cancelFunc = {});

    void close() override;

private:
    Ref<GridStuff> cell_;
    Ref<TextField> bottomLine_;
};

} // namespace vaq
