// The prop, ki and equipment tables, and the copies of what the player owns of them.
#pragma once

#include "data/player/OwnedItems.h"

namespace vaq {

class ManagerProp {
public:
    static inline RecordTable<PropTemplate> propTable;
    static inline RecordTable<KiTemplate> kiTable;
    static inline RecordTable<EquipmentTemplate> equipmentTable;
    /// The first-level ki of each colour.
    static inline Hashtable<int, std::vector<Ref<KiTemplate>>> kiColorOneTable;

    /// By prop id; all but the rare books.
    static inline RecordTable<PropData> playerProp;
    static inline RecordTable<PropData> playerBook;
    /// By `tid`.
    static inline RecordTable<KiData, int64_t> playerKi;

    static void init();
    static Ref<PropTemplate> getProp(int id) { return propTable.at(id); }
    static Ref<KiTemplate> getKiById(int id) { return kiTable.at(id); }
    static Ref<EquipmentTemplate> getEquipModel(int id) { return equipmentTable.at(id); }

    // Each asks the server, replaces its cache and calls back, whatever the reply.
    /// Props and books.
    static void refreshBagData(Callback callback = {});
    static void refreshBookData(Callback callback = {});
    static void refreshKiData(Callback callback = {});
    /// Into the player's `equipments`.
    static void refreshEquipData(Callback callback = {});

    /// Ignores what is no prop.
    static void sendProp(int propId, int num);
    /// Answers the stack that remains, or null.
    static Ref<PropData> deleteProp(int propId, int num);
    static void removeKi(int64_t tid) { playerKi.remove(tid); }
    static void addKi(const Ref<KiData>& ki) { playerKi.put(ki->tid, ki); }
    static void clearPlayerData();
};

} // namespace vaq
