#pragma once
// The data manager's record lists, one holder per list file. A holder makes
// its list on first access and reuses it for its whole life.
#include <memory>
#include <vector>

#include "base/Records.h"

template <class T>
class RecordHolder {
public:
    bool isReset = false;

protected:
    std::vector<T>& List() {
        ResetPlayerData();
        return *m_list;
    }

private:
    void ResetPlayerData() {
        if (isReset) return;
        isReset = true;
        m_list = std::make_unique<std::vector<T>>();
    }
    std::unique_ptr<std::vector<T>> m_list;
};

class PlayerData : public RecordHolder<ItemData> {
public:
    std::vector<ItemData>& MyItems() { return List(); }
};
class DiaryData : public RecordHolder<Diary> {
public:
    std::vector<Diary>& MyDiarys() { return List(); }
};
class EventData : public RecordHolder<E_Data> {
public:
    std::vector<E_Data>& MyEvents() { return List(); }
};
class TutoData : public RecordHolder<T_Data> {
public:
    std::vector<T_Data>& MyTutos() { return List(); }
};
class MenuData : public RecordHolder<M_Data> {
public:
    std::vector<M_Data>& MyMenus() { return List(); }
};
