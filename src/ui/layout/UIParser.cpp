#include "ui/layout/UIParser.h"

#include "base/Faults.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "core/Debug.h"
#include "display/MovieClip.h"
#include "ui/layout/TextureAtlasUI.h"

namespace vaq {
namespace {
constexpr int kFontSizeOffset = 10;
constexpr double kLeading = -6;
constexpr double kClipRate = 24;
// Groups that each place the next one twice would otherwise grow without bound.
constexpr int kMaxParts = 50'000;
constexpr size_t kMaxNesting = 64;

double scaleOf(const Xml& element)
{
    const double scale = element.number("scale");
    return scale != 0 ? scale : 1;
}

Color colorOf(const std::string& hex)
{
    return static_cast<Color>(toInt("0x" + hex)) & 0xFFFFFF;
}

// `align`, `valign`, `bold`, `halo` and `fit` are optional; without them a text is plain, left and top.
Ref<Node> buildText(const Xml& element)
{
    const auto text = make<TextField>(element.number("width"), element.number("height"), element.text("text"),
        element.text("fontName"), std::trunc(element.number("size")) + kFontSizeOffset, colorOf(element.text("color")),
        element.text("bold") == "true");
    const std::string& align = element.text("align");
    const std::string& valign = element.text("valign");
    text->setHAlign(align == "center" ? HAlign::Center : align == "right" ? HAlign::Right : HAlign::Left);
    text->setVAlign(valign == "center" ? VAlign::Center : valign == "bottom" ? VAlign::Bottom : VAlign::Top);
    text->setLeading(kLeading);
    text->setAutoScale(element.text("fit") == "true");
    if (element.has("halo"))
        text->setHalo(colorOf(element.text("halo")), 1);
    return text;
}
} // namespace

Ref<UIGroup> UIParser::parse(const PageTable& pages, const Xml& xml, const Ref<UIGroup>& external)
{
    UIParser parser(xml, external);
    for (const Xml& atlas : xml.child("textures").children) {
        if (const auto page = pages.find(atlas.text("page")); page != pages.end())
            TextureAtlasUI(page->second, atlas).getAllTextures(parser.result_->textures);
    }
    return parser.build();
}

Ref<UIGroup> UIParser::parse(const Ref<Texture>& texture, const Xml& xml, const Ref<UIGroup>& external)
{
    UIParser parser(xml, external);
    TextureAtlasUI(texture, xml.child("TextureAtlas")).getAllTextures(parser.result_->textures);
    return parser.build();
}

UIParser::UIParser(const Xml& xml, const Ref<UIGroup>& external)
    : xml_(xml)
    , external_(external)
    , result_(make<UIGroup>())
{
}

Ref<UIGroup> UIParser::build()
{
    readGrids();
    for (const Xml& definition : xml_.child("groups").children)
        result_->addUI(buildGroup(definition));
    return result_;
}

void UIParser::readGrids()
{
    for (const Xml& grid : xml_.child("grids").children) {
        const std::string& name = grid.text("name");
        if (const auto plain = findTexture(name)) {
            const Rect centre{grid.number("x"), grid.number("y"), grid.number("width"), grid.number("height")};
            result_->scale9Texutures.put(name, make<Scale9Textures>(plain->texture, centre));
            result_->textures.remove(name);
        }
    }
}

Ref<UI> UIParser::buildGroup(const Xml& definition)
{
    const auto group = make<UI>();
    group->nameUI = definition.text("name");
    group->setName(group->nameUI);
    building_.push_back(&definition);
    for (const Xml& element : definition.children) {
        if (const Ref<Node> part = buildPart(element)) {
            part->setName(element.text("name"));
            part->setPosition(element.number("x"), element.number("y"));
            group->addChild(part);
        }
    }
    building_.pop_back();
    return group;
}

Ref<Node> UIParser::buildPart(const Xml& element)
{
    ++partsBuilt_;
    if (element.name == "text")
        return buildText(element);
    if (element.name == "img")
        return buildImage(element);
    if (element.name == "group")
        return buildSubGroup(element);
    return element.name == "mc" ? buildClip(element) : nullptr;
}

Ref<Node> UIParser::buildImage(const Xml& element) const
{
    const std::string& source = element.text("source");
    if (const auto plain = element.text("scale9") == "true" ? nullptr : findTexture(source)) {
        const auto image = make<Image>(plain->texture);
        image->setScale(scaleOf(element) / plain->scale);
        return image;
    }
    auto stretchable = result_->getScale9Texture(source);
    if (!stretchable && external_)
        stretchable = external_->getScale9Texture(source);
    if (!stretchable)
        return skip(source);
    return make<Scale9Image>(stretchable, element.number("width"), element.number("height"));
}

Ref<Node> UIParser::buildSubGroup(const Xml& element)
{
    const Xml* definition = findDefinition("groups", element.text("source"));
    const bool isRunaway = partsBuilt_ > kMaxParts || building_.size() > kMaxNesting;
    if (!definition || isRunaway || std::ranges::count(building_, definition) > 0)
        return skip(element.text("source"));
    return buildGroup(*definition);
}

Ref<Node> UIParser::buildClip(const Xml& element) const
{
    std::vector<Ref<Texture>> frames;
    if (const Xml* definition = findDefinition("movieclips", element.text("source"))) {
        for (const Xml& frame : definition->children) {
            if (const auto picture = result_->getTexture(frame.text("source")))
                frames.push_back(picture->texture);
            else
                skip(frame.text("source"));
        }
    }
    if (frames.empty())
        return skip(element.text("source"));
    const auto clip = make<MovieClip>(frames, kClipRate);
    clip->setScale(scaleOf(element));
    return clip;
}

Ref<UITexture> UIParser::findTexture(const std::string& name) const
{
    const auto own = result_->getTexture(name);
    return own || !external_ ? own : external_->getTexture(name);
}

const Xml* UIParser::findDefinition(std::string_view list, const std::string& name) const
{
    for (const Xml& definition : xml_.child(list).children) {
        if (definition.text("name") == name)
            return &definition;
    }
    return nullptr;
}

Ref<Node> UIParser::skip(const std::string& source) const
{
    const std::string message = "UIParser: group " + building_.back()->text("name") + " cannot place " + source;
    Debug::Trace(message);
    Faults::content(message);
    return nullptr;
}

} // namespace vaq
