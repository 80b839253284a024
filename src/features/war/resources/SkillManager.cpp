#include "features/war/resources/SkillManager.h"

#include "base/Xml.h"
#include "core/Config.h"
#include "core/Debug.h"
#include "core/FileLoader.h"
#include "core/FilePathHelper.h"
#include "display/Tween.h"
#include "features/war/field/LoaderBarWar.h"
#include "ui/layout/Loaders.h"

namespace vaq {
namespace {

using Kind = SkillManager::Kind;
using Bytes = std::optional<std::string>;

constexpr int kDefaultSkillId = 320022;
constexpr std::array<double, SkillManager::kSpeedCount> kSpeedFactors{0.8, 0.5, 0.4};
constexpr std::array<Color, 5> kQualityColors{0xFFFFFF, 0x00FF00, 0x64C8FF, 0xFF00FF, 0xFFCC00};
constexpr Rect kBackgroundRegion{0, 0, 512, 808};
// From a fast disk the loading screen would be gone before its cards had slid in.
constexpr double kStepTime = 1.0 / 30;
constexpr double kSubstituteFps = 18;
constexpr double kSubstituteScale = 2;

struct Cache {
    std::map<std::string, Xml> descriptions;
    Hashtable<std::string, Ref<Texture>> textures;
    Hashtable<std::string, Ref<TextureAtlasSkill>> atlases;
    Ref<Texture> background;
} cache;

Ref<TextureAtlasSkill> atlasOf(Kind kind, const std::string& name)
{
    if (cache.atlases.containsKey(name))
        return cache.atlases.at(name);
    const SkillManager::Paths paths = SkillManager::getPath(kind, name);
    const auto description = cache.descriptions.find(paths.description);
    const bool isDescribed = description != cache.descriptions.end();
    if (!cache.textures.containsKey(paths.texture) || (kind == Kind::Unit && !isDescribed))
        return nullptr;
    cache.atlases.put(
        name, make<TextureAtlasSkill>(cache.textures.at(paths.texture), isDescribed ? description->second : Xml()));
    return cache.atlases.at(name);
}

Ref<MovieClip> substituteClip(const Ref<TextureAtlasSkill>& atlas, const char* prefix)
{
    if (!atlas || atlas->getTextures(prefix).empty())
        return nullptr;
    const auto clip = make<MovieClip>(atlas->getTextures(prefix), kSubstituteFps);
    clip->setScale(kSubstituteScale);
    return clip;
}

/// One wave's loading: every description, then every texture, and the background beside them.
class Sequence : public Object {
public:
    static inline Ref<Sequence> current;

    Sequence(Callback callback, bool isNext)
        : callback_(std::move(callback))
        , isNext_(isNext)
    {
    }

    void start(const WarData& warData)
    {
        queue(Kind::Unit, HeroModel::kDefaultSkin);
        queue(SkillModel::of(kDefaultSkillId));
        for (const Ref<HeroModel>& unit : warData.UnitModelList.values())
            queue(Kind::Unit, unit->SkinNO);
        for (const Ref<SkillModel>& skill : warData.needSkillModelList.values())
            queue(skill);
        read(SkillManager::getPath(Kind::Background, warData.scenes).texture, &Sequence::onBackground);
        loadNext();
    }

private:
    void queue(Kind kind, const std::string& name) { files_.push_back(SkillManager::getPath(kind, name)); }

    void queue(const Ref<SkillModel>& skill)
    {
        skills_.push_back(skill);
        queue(Kind::Effect, skill->MovStr);
        if (skill->isFullScreen())
            queue(Kind::Caption, skill->FontName);
    }

    void read(const std::string& path, void (Sequence::*take)(const std::string&, const Bytes&))
    {
        const auto onRead = [this, path, take](const Bytes& bytes) {
            if (current == this)
                (this->*take)(path, bytes);
        };
        FileLoader().load(path, then(onRead), FileLoader::BINARY);
    }

    void loadNext()
    {
        if (current != this)
            return;
        if (step_ == 2 * files_.size())
            return finishWhenAllIsIn();
        const SkillManager::Paths& paths = files_[step_ % files_.size()];
        if (step_ < files_.size() && !cache.descriptions.contains(paths.description))
            read(paths.description, &Sequence::onDescription);
        else if (step_ >= files_.size() && !cache.textures.containsKey(paths.texture))
            read(paths.texture, &Sequence::onTexture);
        else
            finishStep();
    }

    void finishStep()
    {
        ++step_;
        if (isNext_)
            return loadNext();
        LoaderBarWar::playLoaderSchedule();
        delayedCall(kStepTime, then(&Sequence::loadNext));
    }

    void onDescription(const std::string& path, const Bytes& bytes)
    {
        if (auto description = bytes ? Xml::parse(*bytes) : std::nullopt)
            cache.descriptions[path] = std::move(*description);
        else
            Debug::Trace("皮肤XML资源载入错误:" + path);
        finishStep();
    }

    void onTexture(const std::string& path, const Bytes& bytes)
    {
        if (const auto texture = bytes ? Texture::fromBytes(*bytes, path) : nullptr) {
            // Decoded and copied while the loading screen shows, so that the fight's frames need not wait for it.
            texture->prepare();
            cache.textures.put(path, texture);
        } else
            Debug::Trace("皮肤资源载入错误:" + path);
        finishStep();
    }

    void onBackground(const std::string& path, const Bytes& bytes)
    {
        if (const auto texture = bytes ? Texture::fromBytes(*bytes, path) : nullptr) {
            texture->prepare();
            cache.background = texture->region(kBackgroundRegion, {}, "b_00");
        }
        finishWhenAllIsIn();
    }

    void finishWhenAllIsIn()
    {
        if (--strandsLeft_ > 0)
            return;
        current = nullptr;
        if (!cache.background)
            Debug::Trace("战斗底板数据错误请检查:1");
        for (const Ref<SkillModel>& skill : skills_) {
            const auto atlas = SkillManager::getSkillAtls(skill->MovStr);
            if (atlas && !SkillManager::defaultSkill.skillSkin)
                SkillManager::defaultSkill = {skill, atlas};
            if (skill->id == SkillManager::LDTJ_ID) {
                SkillManager::LDTJ_Cas = substituteClip(atlas, "cas");
                SkillManager::LDTJ_Hit = substituteClip(atlas, "hit");
            }
        }
        SkillManager::defaultHero = SkillManager::getHeroAtlas(HeroModel::kDefaultSkin);
        if (!isNext_)
            LoaderBarWar::playLoaderOK();
        call(callback_);
    }

    Callback callback_;
    bool isNext_;
    std::vector<SkillManager::Paths> files_;
    std::vector<Ref<SkillModel>> skills_;
    size_t step_ = 0;
    int strandsLeft_ = 2; // the files and the background
};

} // namespace

void SkillManager::loaderWarRes(const WarData& warData, Callback callback, bool isNext)
{
    const auto sequence = make<Sequence>(std::move(callback), isNext);
    Sequence::current = sequence;
    sequence->start(warData);
}

void SkillManager::clear()
{
    Sequence::current = nullptr;
    cache = {};
    defaultSkill = {};
    defaultHero = nullptr;
    LDTJ_Cas = LDTJ_Hit = nullptr;
}

Ref<TextureAtlasSkill> SkillManager::getHeroAtlas(const std::string& name)
{
    const auto atlas = atlasOf(Kind::Unit, name);
    return atlas ? atlas : defaultHero;
}

Ref<TextureAtlasSkill> SkillManager::getSkillAtls(const std::string& name)
{
    return atlasOf(Kind::Effect, name);
}

Ref<Texture> SkillManager::getWarFoll()
{
    if (!cache.background)
        Debug::Trace("战斗底板为空");
    return cache.background;
}

SkillManager::Paths SkillManager::getPath(Kind kind, const std::string& fileName)
{
    constexpr const char* kFolders[] = {"", "PM/", "Skills/", "warBack/", "Other/", "Skills/"};
    const std::string stem =
        textureFolder() + kFolders[static_cast<int>(kind)] + fileName + (kind == Kind::Caption ? "_zi" : "");
    return {FilePathHelper::getPath(stem + (Config::usePng ? ".png" : ".atf")), FilePathHelper::getPath(stem + ".xml")};
}

double SkillManager::getVeloicity()
{
    return kSpeedFactors.at(velocityIndex_);
}

Color SkillManager::qualityColor(int quality)
{
    return quality >= 1 && quality <= std::ssize(kQualityColors) ? kQualityColors[quality - 1] : 0;
}

} // namespace vaq
