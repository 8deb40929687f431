#pragma once

#include <array>
#include <functional>
#include <vector>

#include "ppage_view.h"

// The page's controls held in memory: the page where there is no window
// system, and the test view. Boxes and dialogs are answered by hooks; by
// default a box is only recorded and the name dialog is cancelled.
class MemoryPageView : public PPageView {
public:
    struct ListState {
        std::vector<std::u16string> items;
        int selection = -1;
    };

    void Centre() override { ++centred; }
    void ClearList(List list) override { lists[Index(list)] = {}; }
    void AddToList(List list, const std::u16string& text) override { lists[Index(list)].items.push_back(text); }
    void RemoveFromList(List list, int position) override;
    int Selection(List list) const override { return lists[Index(list)].selection; }
    void Select(List list, int position) override;
    bool Checked() const override { return checked; }
    void SetChecked(bool value) override { checked = value; }
    void SetStatus(const std::u16string& text) override { status = text; }
    void ShowInfo(const std::u16string& text) override;
    std::optional<std::u16string> AskDeviceName() override;
    void ShowAbout() override { ++aboutShown; }

    const ListState& Of(List list) const { return lists[Index(list)]; }

    std::array<ListState, 4> lists;
    bool checked = false;
    std::u16string status;
    std::vector<std::u16string> infoBoxes;
    int centred = 0;
    int aboutShown = 0;
    std::function<void(const std::u16string&)> onInfo;
    std::function<std::optional<std::u16string>()> onAskName;

private:
    static std::size_t Index(List list) { return static_cast<std::size_t>(list); }
};
