// A rectangle of one colour. With alpha 0 it is an invisible touch area.
#pragma once

#include "display/Node.h"

namespace vaq {

class Quad : public Boxed<Node> {
public:
    Quad(double width, double height, Color color = 0xFFFFFF, double alpha = 1);

    Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }

protected:
    void draw(Painter& painter) override;

private:
    Color color_;
};

} // namespace vaq
