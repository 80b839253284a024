/*
 * Loads the pictures a wave needs into a cache that later waves reuse, and builds atlases from it
 * on request. A load goes through the queued descriptions, then the textures, while the background
 * is read beside them; the callback runs when both are through. Only one load is current: starting
 * another or clearing makes the earlier one stop without calling back. Large effect pages can be
 * evicted and read again from disk, and the coming actions decide which of them stay in graphics
 * memory.
 */
#include "features/war/resources/SkillManager.h"

#include "base/Xml.h"
#include "core/Config.h"
#include "core/Debug.h"
#include "core/FileLoader.h"
#include "core/FilePathHelper.h"
#include "display/Tween.h"
#include "features/war/field/LoaderBarWar.h"
#include "features/war/model/BuffBeforeWar.h"
#include "platform/Files.h"
#include "ui/layout/Loaders.h"

namespace vaq {
namespace {

using Kind = SkillManager::Kind;
using Bytes = std::optional<std::string>;

constexpr int kDefaultSkillId = 320022;
// Indexed by the speed setting, 0 to 2: a move of 1 second lasts 0.8, 0.5 or 0.4 seconds.
constexpr std::array<double, SkillManager::kSpeedCount> kSpeedFactors{0.8, 0.5, 0.4};
constexpr std::array<Color, 5> kQualityColors{0xFFFFFF, 0x00FF00, 0x64C8FF, 0xFF00FF, 0xFFCC00};
constexpr Rect kBackgroundRegion{0, 0, 512, 808};
// From a fast disk the loading screen would be gone before its cards had slid in.
constexpr double kStepTime = 1.0 / 30;
constexpr double kSubstituteFps = 18;
constexpr double kSubstituteScale = 2;
// Effect pages from this size on wait on disk until their action comes near.
constexpr std::size_t kEvictableBytes = 4 * 1024 * 1024;
// The traces of a file that a fight cannot read, followed by its path.
constexpr const char* kUnreadableDescription = "皮肤XML资源载入错误:";
constexpr const char* kUnreadableTexture = "皮肤资源载入错误:";

// Descriptions and textures are filed by path, atlases by the bare name. Textures arrive from a
// Sequence; an atlas is built from them at its first request.
struct Cache {
    std::map<std::string, Xml> descriptions;
    Hashtable<std::string, Ref<Texture>> textures;
    std::set<std::string> effectPaths; // the textures of effects and captions, which may be evicted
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
    // A unit cannot do without its description, while an effect gets an empty one. Nothing is
    // stored on failure, so a request after the file has arrived can still succeed.
    if (!cache.textures.containsKey(paths.texture) || (kind == Kind::Unit && !isDescribed))
        return nullptr;
    cache.atlases.put(
        name, make<TextureAtlasSkill>(cache.textures.at(paths.texture), isDescribed ? description->second : Xml()));
    return cache.atlases.at(name);
}

// The textures of a skill's effect and, for a full-screen one, of its caption.
std::vector<std::string> effectTextures(const SkillModel& skill)
{
    std::vector<std::string> paths{SkillManager::getPath(Kind::Effect, skill.MovStr).texture};
    if (skill.isFullScreen())
        paths.push_back(SkillManager::getPath(Kind::Caption, skill.FontName).texture);
    return paths;
}

// Those that a fight keeps throughout: the stand-ins for a missing effect.
std::set<std::string> lastingEffectTextures()
{
    std::set<std::string> paths;
    for (const auto& skill : {SkillModel::of(kDefaultSkillId), SkillModel::of(SkillManager::LDTJ_ID)}) {
        if (skill)
            std::ranges::copy(effectTextures(*skill), std::inserter(paths, paths.end()));
    }
    return paths;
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
    // The load whose results still count. Each read compares its sequence with this on arrival, so
    // replacing or clearing it is enough to abandon a load.
    static inline Ref<Sequence> current;

    Sequence(Callback callback, bool isNext)
        : callback_(std::move(callback))
        , isNext_(isNext)
    {
    }

    void start(const WarData& warData)
    {
        wanted_ = lastingEffectTextures();
        for (const Ref<SkillModel>& skill : SkillManager::comingSkills(warData))
            std::ranges::copy(effectTextures(*skill), std::inserter(wanted_, wanted_.end()));
        queue(Kind::Unit, HeroModel::kDefaultSkin);
        queue(SkillModel::of(kDefaultSkillId));
        for (const Ref<HeroModel>& unit : warData.UnitModelList.values())
            queue(Kind::Unit, unit->SkinNO);
        for (const Ref<SkillModel>& skill : warData.needSkillModelList.values())
            queue(skill);
        readPage(SkillManager::getPath(Kind::Background, warData.scenes).texture, &Sequence::onBackground);
        loadNext();
    }

private:
    void queue(Kind kind, const std::string& name)
    {
        files_.push_back(SkillManager::getPath(kind, name));
        // A record may name a skill without a look; nothing of the pack is wanting then.
        if (name.empty())
            unnamed_.insert({files_.back().texture, files_.back().description});
    }

    void queue(const Ref<SkillModel>& skill)
    {
        skills_.push_back(skill);
        queue(Kind::Effect, skill->MovStr);
        if (skill->isFullScreen())
            queue(Kind::Caption, skill->FontName);
        // Marked before the textures are read, because onTexture looks here to decide whether a
        // page may be evicted.
        for (const std::string& path : effectTextures(*skill))
            cache.effectPaths.insert(path);
    }

    void read(const std::string& path, void (Sequence::*take)(const std::string&, const Bytes&))
    {
        const auto onRead = [this, path, take](const Bytes& bytes) {
            if (current == this)
                (this->*take)(path, bytes);
        };
        FileLoader().load(path, then(onRead), FileLoader::BINARY);
    }

    // Pages run to megabytes: they are read on another thread and their bytes handed to the page, not copied.
    void readPage(const std::string& path, void (Sequence::*take)(const std::string&, Bytes))
    {
        Files::readAside(path, then([this, path, take](Bytes bytes) {
            if (current == this)
                (this->*take)(path, std::move(bytes));
        }));
    }

    void loadNext()
    {
        if (current != this)
            return;
        // One counter makes two passes over the files. With 3 files, steps 0 to 2 read
        // descriptions, steps 3 to 5 textures, and step 6 ends the strand. A file already in the
        // cache, from an earlier wave or queued twice, passes without a read.
        if (step_ == 2 * files_.size())
            return finishWhenAllIsIn();
        const SkillManager::Paths& paths = files_[step_ % files_.size()];
        if (step_ < files_.size() && !cache.descriptions.contains(paths.description))
            read(paths.description, &Sequence::onDescription);
        else if (step_ >= files_.size() && !cache.textures.containsKey(paths.texture))
            readPage(paths.texture, &Sequence::onTexture);
        else
            finishStep();
    }

    void finishStep()
    {
        ++step_;
        // A later wave goes straight on. Otherwise each step is reported to the loading screen and
        // followed by a wait of 1/30 second, so 10 files take 20 steps and at least two thirds of
        // a second.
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
            sayUnreadable(path, kUnreadableDescription);
        finishStep();
    }

    void onTexture(const std::string& path, Bytes bytes)
    {
        if (const auto texture = bytes ? Texture::fromBytes(std::move(*bytes), path) : nullptr) {
            // A page gets a reader only if it is an effect's or caption's, its file is found on
            // disk and it is large. Without a reader it could not be brought back, so it is
            // prepared at once even when no coming action wants it. Hence the reader is set before
            // the choice between preparing and evicting.
            const auto onDisk = Files::resolve(path);
            // Only the large ones: making and freeing a page takes a frame milliseconds.
            if (cache.effectPaths.contains(path) && onDisk && texture->pageBytes() >= kEvictableBytes)
                texture->setReader([onDisk = *onDisk] { return Files::readPath(onDisk); });
            // Decoded and copied while the loading screen shows, so that the fight's frames need not wait for it.
            if (wanted_.contains(path) || !texture->hasReader())
                texture->prepare();
            else
                texture->evict();
            cache.textures.put(path, texture);
        } else
            sayUnreadable(path, kUnreadableTexture);
        finishStep();
    }

    void onBackground(const std::string& path, Bytes bytes)
    {
        if (const auto texture = bytes ? Texture::fromBytes(std::move(*bytes), path) : nullptr) {
            texture->prepare();
            cache.background = texture->region(kBackgroundRegion, {}, "b_00");
        } else
            sayUnreadable(path, kUnreadableTexture);
        // Also reached when the read failed, since otherwise the count would not get to 0 and the
        // callback would not run.
        finishWhenAllIsIn();
    }

    void finishWhenAllIsIn()
    {
        // The files and the background each come here once, in either order: the first brings 2
        // down to 1 and returns, the second reaches 0 and goes on.
        if (--strandsLeft_ > 0)
            return;
        // Cleared before the callback, which may start another load that sets it anew.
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

    // The fight goes on without what it could not read, and traces each file. One box a run tells the player: a
    // campaign's waves and the fights after would bring it back each time.
    void sayUnreadable(const std::string& path, const char* trace)
    {
        static bool hasSaid = false;
        Debug::Trace(trace + path);
        // The test for unnamed files comes first, so that one of them does not use up the single
        // report.
        if (!unnamed_.contains(path) && !std::exchange(hasSaid, true))
            reportUnreadable(path);
    }

    Callback callback_;
    bool isNext_;
    std::set<std::string> unnamed_;
    std::vector<SkillManager::Paths> files_;
    std::vector<Ref<SkillModel>> skills_;
    std::set<std::string> wanted_; // the effects of the first actions, which come before the fight begins
    size_t step_ = 0;
    int strandsLeft_ = 2; // the files and the background
};

} // namespace

void SkillManager::loaderWarRes(const WarData& warData, Callback callback, bool isNext)
{
    const auto sequence = make<Sequence>(std::move(callback), isNext);
    // Set before start, because loadNext does nothing for a sequence that is not current. A load
    // still under way is dropped here and its callback is not called.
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

std::vector<Ref<SkillModel>> SkillManager::comingSkills(const WarData& warData)
{
    std::vector<Ref<SkillModel>> coming;
    for (const auto& turn : BuffBeforeWar::buffRoundArr) {
        for (const BuffPlay& opening : turn) {
            if (const auto skill = SkillModel::of(opening.skillId))
                coming.push_back(skill);
        }
    }
    // Only actions that show an effect count towards the limit of 2. From a faint, skill A, a buff
    // round, skill B and skill C the result is A and B, after the opening skills, which are not
    // counted. A skill may appear twice; keepEffectsOf gathers the paths in a set.
    size_t actions = 0;
    for (auto round = warData.RoundList.begin(); round != warData.RoundList.end() && actions < kActionsAhead; ++round) {
        const RoundM& action = **round;
        if (action.isFaint || action.isBuffRound || !action.skillM)
            continue;
        coming.push_back(action.skillM);
        ++actions;
    }
    return coming;
}

void SkillManager::keepEffectsOf(const std::vector<Ref<SkillModel>>& coming)
{
    std::set<std::string> wanted = lastingEffectTextures();
    for (const Ref<SkillModel>& skill : coming)
        std::ranges::copy(effectTextures(*skill), std::inserter(wanted, wanted.end()));
    // Units and the background are not in this list and so stay as they are. A page that could not
    // be loaded is passed over.
    for (const std::string& path : cache.effectPaths) {
        if (!cache.textures.containsKey(path))
            continue;
        const Ref<Texture>& texture = cache.textures.at(path);
        if (wanted.contains(path))
            texture->prepare();
        else
            texture->evict();
    }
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
    // Indexed by the value of Kind, which starts at 1, so the first entry only fills slot 0.
    // Effects and captions share a folder and differ by the ending: a caption x becomes
    // Skills/x_zi.png or .atf, with Skills/x_zi.xml beside it.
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
    // Quality counts from 1: 3 takes the entry at index 2, while 0 and 6 fall outside the five
    // colours and give 0.
    return quality >= 1 && quality <= std::ssize(kQualityColors) ? kQualityColors[quality - 1] : 0;
}

} // namespace vaq
