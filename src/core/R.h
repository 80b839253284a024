// The names of the embedded resources (the pack's embed/ folder) and of the static tables in assets/sql.json.
#pragma once

namespace vaq {

// Gathers the fixed names by which code asks for embedded files and static tables, so that a name
// is spelled in one place. The first group are paths to read, the second are table names, and the
// two are not interchangeable although both are plain texts. A constant's name often differs from
// its value, so check the value when looking for a table.
struct R {
    // Locations for Files::read.
    static constexpr const char* lang = "embed/lang.json";
    // The skin is a pair: this picture and the .ui file of the next constant.
    static constexpr const char* pngClass = "embed/skin.png"; // page "01.png" of the embedded skin
    static constexpr const char* xmlClass = "embed/skin.ui";
    static constexpr const char* icon = "embed/icon.png";
    // Shares its base name with the icon picture above; only the extension tells them apart.
    static constexpr const char* iconXML = "embed/icon.xml";
    static constexpr const char* logo = "embed/logo.png";
    static constexpr const char* startPicture = "embed/start.png";
    static constexpr const char* MyFont = "embed/font.ttf"; // the family Config::fontName; a pack may lack it

    // Tables.
    static constexpr const char* championData = "champion";
    static constexpr const char* championRoom = "champion_room_level";
    static constexpr const char* equipmentData = "equipment";
    // The table is plain "monster"; "model" occurs in the constant's name only.
    static constexpr const char* monsterModelData = "monster";
    static constexpr const char* propData = "prop";
    static constexpr const char* skillData = "skill";
    // Written without an underscore, unlike "champion_room_level".
    static constexpr const char* RoleLevelsData = "rolelevel";
    static constexpr const char* AdvChapterData = "adventure_chapter";
    static constexpr const char* AdvRoundData = "adventure_round";
    static constexpr const char* AdvRoundDiffiData = "adventure_round_diffi";
    static constexpr const char* AdvTaskData = "adventure_task";
    static constexpr const char* kiData = "ki";
    // Jobs are spread over three tables, "jobfield", "jobincome" and "job", and the first two
    // values do not follow from their constants' names.
    static constexpr const char* jobItemData = "jobfield";
    static constexpr const char* jobTypeData = "jobincome";
    static constexpr const char* job = "job";
    static constexpr const char* talkTriggerData = "talk_trigger";
    // The table is "talk", not "talk_content", while its neighbour is "talk_trigger".
    static constexpr const char* talkContentData = "talk";
    // Help and hard guide are the tables "guide" and "guide_rigid".
    static constexpr const char* helpData = "guide";
    static constexpr const char* hardGuideData = "guide_rigid";
    // Easily confused with `mapData` below: this is "meetmapdata", that one is "meetmap", and they
    // are separate tables.
    static constexpr const char* meetmapData = "meetmapdata";
    static constexpr const char* meetterrainData = "meetterrain";
    static constexpr const char* mapData = "meetmap";
    static constexpr const char* meetQuestion = "meetquestion";
    static constexpr const char* meetEvent = "meetevent";
    static constexpr const char* vipData = "vip";
    static constexpr const char* achievementData = "achievement";
    static constexpr const char* activityData = "activ_status_config";
    static constexpr const char* activityRebateData = "activ_rebate";
    // The table is "activ_recharge", with no "rebate" in it; "activ_rebate" belongs to the
    // constant above.
    static constexpr const char* activityRechargeRebateData = "activ_recharge";
    static constexpr const char* activityGoddessData = "activ_goddess";
    static constexpr const char* activityWishData = "activ_wish";
    // Stands among the activity tables, but its value has the "champion_" prefix of the hero
    // tables.
    static constexpr const char* championStairData = "champion_stair";
    static constexpr const char* shopQuickBuy = "shop_quickbuy";
    // The value ends in "_cp", which the constant's name does not show.
    static constexpr const char* singleData = "activ_single_cp";
    static constexpr const char* battleRewardData = "battle_reward";
    static constexpr const char* fightbuffData = "fightbuff";
    static constexpr const char* rewardData = "reward";
    static constexpr const char* strategyData = "strategy";
};

} // namespace vaq
