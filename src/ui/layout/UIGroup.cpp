/*
 * Answers lookups by name over one parsed source and makes groups on demand. `getUI` looks among
 * the groups already made or added, then has `newUI` build one from its definition and keeps it,
 * so repeated calls return the same instance. Without a source, only groups given to `addUI` are
 * found.
 */
#include "ui/layout/UIGroup.h"

#include "ui/layout/UIParser.h"

namespace vaq {

UIGroup::UIGroup() = default;

UIGroup::UIGroup(std::shared_ptr<const UISource> source)
    : source_(std::move(source))
{
    for (const Xml& definition : source_->groups.children) {
        // The pointers lead into `source_`, which keeps the definitions alive. A repeated name is
        // listed in `names_` once for each occurrence.
        definitions_.insert_or_assign(definition.text("name"), &definition);
        names_.push_back(definition.text("name"));
    }
}

UIGroup::~UIGroup() = default;

Ref<UITexture> UIGroup::getTexture(const std::string& name) const
{
    return source_ ? source_->textures.get(name) : nullptr;
}

Ref<Scale9Textures> UIGroup::getScale9Texture(const std::string& name) const
{
    return source_ ? source_->scale9Textures.at(name) : nullptr;
}

Ref<UI> UIGroup::getUI(const std::string& name) const
{
    if (const Ref<UI>& made = groups_.at(name))
        return made;
    const Ref<UI> made = newUI(name);
    // An unknown name is not stored, so `hasUI` goes on answering false for it.
    if (made)
        groups_.put(name, made);
    return made;
}

bool UIGroup::hasUI(const std::string& name) const
{
    return groups_.containsKey(name) || definitions_.contains(name);
}

Ref<UI> UIGroup::newUI(const std::string& name) const
{
    const auto found = definitions_.find(name);
    return found != definitions_.end() ? UIParser::instance(source_, *found->second) : nullptr;
}

void UIGroup::addUI(const Ref<UI>& ui)
{
    groups_.put(ui->name(), ui);
    names_.push_back(ui->name());
}

void UIGroup::removeUI(const std::string& name)
{
    groups_.remove(name);
    // The definition goes too, or the next `getUI` would build the group anew.
    definitions_.erase(name);
    if (const auto first = std::ranges::find(names_, name); first != names_.end())
        names_.erase(first);
}

} // namespace vaq
