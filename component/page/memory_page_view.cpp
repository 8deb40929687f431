/*
 * Keeps the in-memory page's combo lists consistent with what the logic expects from real
 * controls. A list's selection is either a valid item position or -1, and it shifts as items are
 * removed. Info boxes are recorded before the optional hook runs, and the name dialog ends
 * cancelled when there is no hook.
 */
#include "memory_page_view.h"

void MemoryPageView::RemoveFromList(List list, int position)
{
    ListState& state = lists[Index(list)];
    if (position < 0 || static_cast<std::size_t>(position) >= state.items.size()) return;
    state.items.erase(state.items.begin() + position);
    // Example: with items a, b, c and c selected at 2, removing position 0 moves the selection to
    // 1, while removing position 2 clears it to -1.
    if (state.selection == position) state.selection = -1;
    if (state.selection > position) --state.selection;
}

void MemoryPageView::Select(List list, int position)
{
    ListState& state = lists[Index(list)];
    const bool inside = position >= 0 && static_cast<std::size_t>(position) < state.items.size();
    // Any position outside the list, -1 included, clears the selection.
    state.selection = inside ? position : -1;
}

void MemoryPageView::ShowInfo(const std::u16string& text)
{
    infoBoxes.push_back(text);
    if (onInfo) onInfo(text);
}

std::optional<std::u16string> MemoryPageView::AskDeviceName() { return onAskName ? onAskName() : std::nullopt; }
