/*
 * Turns a parsed layout into a shared source of definitions and pictures, and builds groups from
 * it piece by piece. `parse` fills the source and `finish` wraps it in a `UIGroup`, which calls
 * `instance` for an empty group that carries a plan. When that group needs its children,
 * `makeParts` runs a parser over the plan and `buildPart` picks the builder by element name. A
 * nested group again gets only a plan, linked to the one around it, so the tree is made one level
 * at a time.
 */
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
    // The mask keeps the low 24 bits: 0x1FF8000 becomes 0xFF8000.
    return static_cast<Color>(toInt("0x" + hex)) & 0xFFFFFF;
}

// `align`, `valign`, `bold`, `halo` and `fit` are optional; without them a text is plain, left and top.
Ref<Node> buildText(const Xml& element)
{
    // The size is cut to a whole number before the offset is added: 14.7 becomes 14, then 24.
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

// The first child of that name, as `Xml::child` finds it, or an empty element.
Xml takeChild(Xml& xml, std::string_view name)
{
    const auto found = std::ranges::find(xml.children, name, &Xml::name);
    // The element is moved out, not copied, so `xml` must not be asked for it again.
    return found != xml.children.end() ? std::move(*found) : Xml{};
}
} // namespace

Ref<UIGroup> UIParser::parse(const PageTable& pages, Xml xml, const Ref<UIGroup>& external)
{
    const auto source = std::make_shared<UISource>();
    source->external = external;
    // The atlases must be in their final place before `add` runs, because it keeps pointers to
    // their regions.
    source->atlases = takeChild(xml, "textures");
    for (const Xml& atlas : source->atlases.children) {
        // An atlas whose page is not in the table is passed over, and its pictures stay unknown to
        // this source.
        if (const auto page = pages.find(atlas.text("page")); page != pages.end())
            source->textures.add(page->second, atlas);
    }
    return finish(source, xml);
}

Ref<UIGroup> UIParser::parse(const Ref<Texture>& texture, Xml xml, const Ref<UIGroup>& external)
{
    const auto source = std::make_shared<UISource>();
    source->external = external;
    source->atlases = takeChild(xml, "TextureAtlas");
    source->textures.add(texture, source->atlases);
    return finish(source, xml);
}

Ref<UIGroup> UIParser::finish(const std::shared_ptr<UISource>& source, Xml& xml)
{
    // Grids come after the atlases are filed, since each one takes its picture from there or from
    // `external`.
    for (const Xml& grid : xml.child("grids").children) {
        const std::string& name = grid.text("name");
        if (const auto plain = findTexture(*source, name)) {
            const Rect centre{grid.number("x"), grid.number("y"), grid.number("width"), grid.number("height")};
            source->scale9Textures.put(name, make<Scale9Textures>(plain->texture, centre));
            // With the plain picture gone, an `img` of this name gets the stretchable one even
            // without `scale9`, unless `external` has a plain picture of that name.
            source->textures.remove(name);
        }
    }
    // Only the definitions are kept, for the groups still to be made.
    source->groups = takeChild(xml, "groups");
    source->movieclips = takeChild(xml, "movieclips");
    // Both maps point into the lists just moved into the source, so they are filled after the move
    // and the lists must not change from here on.
    for (const Xml& definition : source->groups.children)
        source->placeable.try_emplace(definition.text("name"), &definition);
    for (const Xml& definition : source->movieclips.children)
        source->clips.try_emplace(definition.text("name"), &definition);
    return make<UIGroup>(source);
}

Ref<UI> UIParser::instance(const std::shared_ptr<const UISource>& source, const Xml& definition)
{
    // Each instance starts at depth 1 with a counter of its own, so one instance does not use up
    // the part limit of another.
    return deferred(std::make_shared<const UIPlan>(UIPlan{source, &definition, nullptr, 1, std::make_shared<int>(0)}));
}

Ref<UI> UIParser::deferred(std::shared_ptr<const UIPlan> plan)
{
    const auto group = make<UI>();
    group->nameUI = plan->definition->text("name");
    // This name stands until `makeParts` gives a placed group the name of its element.
    group->setName(group->nameUI);
    group->defer(std::move(plan));
    return group;
}

void UIParser::makeParts(UI& group, const std::shared_ptr<const UIPlan>& plan)
{
    const UIParser parser(plan);
    for (const Xml& element : plan->definition->children) {
        if (const Ref<Node> part = parser.buildPart(element)) {
            part->setName(element.text("name"));
            part->setPosition(element.number("x"), element.number("y"));
            group.addChild(part);
        }
    }
}

Ref<Node> UIParser::buildPart(const Xml& element) const
{
    // Counted before building, so elements that end up skipped or are of an unknown kind count
    // too.
    ++*plan_->partsMade;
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
    if (const auto plain = element.text("scale9") == "true" ? nullptr : findTexture(source_, source)) {
        const auto image = make<Image>(plain->texture);
        // A picture packed at 0.5 and placed at scale 1 is shown at 1 / 0.5 = 2, which undoes the
        // packing.
        image->setScale(scaleOf(element) / plain->scale);
        return image;
    }
    auto stretchable = source_.scale9Textures.at(source);
    if (!stretchable && source_.external)
        stretchable = source_.external->getScale9Texture(source);
    if (!stretchable)
        return skip(source);
    return make<Scale9Image>(stretchable, element.number("width"), element.number("height"));
}

// Placed as a group still to be made, under the same guards as one made at once: a group inside itself, too deep a
// nesting or too many parts in one instance are skipped.
Ref<Node> UIParser::buildSubGroup(const Xml& element) const
{
    const auto found = source_.placeable.find(element.text("source"));
    // Both tests are strict: a group at depth 64 may still place one at depth 65, which can place
    // none. The part limit refuses further groups only; texts, images and clips of groups already
    // placed are still made.
    const bool isRunaway = *plan_->partsMade > kMaxParts || plan_->depth > kMaxNesting;
    if (found == source_.placeable.end() || isRunaway || isUnderWay(*found->second))
        return skip(element.text("source"));
    return deferred(std::make_shared<const UIPlan>(
        UIPlan{plan_->source, found->second, plan_, plan_->depth + 1, plan_->partsMade}));
}

bool UIParser::isUnderWay(const Xml& definition) const
{
    // Compares addresses, not names, up the chain of enclosing plans. If A places B and B places
    // A, the chain from B reaches A and the inner A is refused, while A placed twice side by side
    // is allowed.
    for (const UIPlan* plan = plan_.get(); plan; plan = plan->outer.get()) {
        if (plan->definition == &definition)
            return true;
    }
    return false;
}

Ref<Node> UIParser::buildClip(const Xml& element) const
{
    std::vector<Ref<Texture>> frames;
    if (const auto definition = source_.clips.find(element.text("source")); definition != source_.clips.end()) {
        for (const Xml& frame : definition->second->children) {
            // Frames come from this file's atlases alone. A missing one is reported and left out,
            // which shortens the clip; when none is left, the whole clip is skipped.
            if (const auto picture = source_.textures.get(frame.text("source")))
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

Ref<UITexture> UIParser::findTexture(const UISource& source, const std::string& name)
{
    const auto own = source.textures.get(name);
    // The file's own picture wins. `getTexture` of `external` looks only in that file's own
    // atlases, so the search goes one file further and no deeper.
    return own || !source.external ? own : source.external->getTexture(name);
}

Ref<Node> UIParser::skip(const std::string& source) const
{
    // The null result lets a builder report and give up in one statement; `makeParts` then adds
    // nothing for the element.
    const std::string message = "UIParser: group " + plan_->definition->text("name") + " cannot place " + source;
    Debug::Trace(message);
    Faults::content(message);
    return nullptr;
}

} // namespace vaq
