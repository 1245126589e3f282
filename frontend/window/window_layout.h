// The settings window as data: every control is one row, in creation order, which is
// also the keyboard order.
#pragma once

#include <cstddef>

#include "common/style_merges.h"
#include "ground/texts.h"
#include "ground/twips.h"
#include "window/control_ids.h"

enum class LayoutKind {
    TabStrip,
    Page,
    CheckBox,
    OptionButton,
    DropDownList,
    Frame,
    Label,
    LinkLabel,
    Image,
    CommandButton,
};

enum LayoutFlags : unsigned {
    kNoFlags = 0,
    kHidden = 1u << 0,      // created hidden and never shown
    kGroupStart = 1u << 1,  // first option button of a group
    kDefaultButton = 1u << 2,
    kBoldFont = 1u << 3,
    kAutoSize = 1u << 4,      // sized to its text
    kRightAligned = 1u << 5,  // text and, when sized to it, growth to the left
    kWraps = 1u << 6,         // text wraps at word breaks
};

constexpr TextId kNoCaption = 0;

struct ControlRow {
    ControlId id;
    const char* name;
    LayoutKind kind;
    TextId caption;    // kNoCaption: filled at load
    ControlId parent;  // IDC_SETTINGS_WINDOW, a page or a frame
    TwipsRect rect;    // relative to the parent's client area
    unsigned flags;
    TextId tip;  // tool tip, or kNoCaption
};

// All rows, in creation order; usable in a range-for.
struct LayoutRows {
    const ControlRow* first;
    std::size_t count;
    const ControlRow* begin() const { return first; }
    const ControlRow* end() const { return first + count; }
};
LayoutRows FormLayout();

// The row of a control, or nullptr for a menu item.
const ControlRow* FindControlRow(ControlId id);

// The control's rectangle relative to the window or page that holds it: a frame only
// groups its controls visually, so their offsets add up to the frame's page.
TwipsRect PlacementOnHolder(const ControlRow& row);
ControlId HolderOf(const ControlRow& row);

// The rectangle of `rect`, given relative to `parent`, on the window or page that holds
// it (PlacementOnHolder for a row).
TwipsRect PlacementOnHolder(ControlId parent, TwipsRect rect);

// A live sample of a page's control (window/samples), in the room the layout leaves on
// the page: after the page's own controls, never over one of them, with no access key.
struct SampleRow {
    ControlId parent;  // the page, or a frame on it, as for a layout row
    ControlKind kind;
    uint32_t ownStyle;    // the control's own style bits, as a program would make it
    TwipsRect labelRect;  // kSampleLabel above it
    TwipsRect rect;
    TwipsRect noteRect;  // where an opened item is named; empty for none
};
constexpr int kSampleCount = 8;
extern const SampleRow kSampleRows[kSampleCount];
// The samples' window IDs on their pages, apart from the layout's: the label, the
// sample and the note of each, in the rows' order.
constexpr int kFirstSampleId = 1000;
constexpr int kIdsPerSample = 3;
constexpr int SampleControlId(int index) { return kFirstSampleId + index * kIdsPerSample + 1; }

extern const TextId kSampleLabel;
// The note, the opened item's name put in.
extern const TextId kOpenedNote;
constexpr int kSampleColumnCount = 3;
extern const TextId kSampleColumns[kSampleColumnCount];
constexpr int kSampleRowCount = 4;
extern const TextId kSampleListRows[kSampleRowCount][kSampleColumnCount];
// The tree's two folders, then each folder's items, kNoText ending each.
constexpr int kSampleTreeNodeCount = 2;
struct SampleTreeNode {
    TextId name;
    TextId items[3];
};
extern const SampleTreeNode kSampleTree[kSampleTreeNodeCount];
constexpr int kSampleTabCount = 3;
extern const TextId kSampleTabs[kSampleTabCount];

constexpr int kClientWidthTwips = 6495;
constexpr int kClientHeightTwips = 5550;

extern const TextId kTabCaptions[kPageCount];

constexpr int kLocateItemCount = 4;
extern const TextId kLocateItems[kLocateItemCount];

enum MenuItemFlags : unsigned {
    kMenuNoFlags = 0,
    kMenuSeparator = 1u << 0,
    kMenuHidden = 1u << 1,  // kept out of the popup: Win32 menus cannot hide an item
};

struct MenuRow {
    ControlId id;
    const char* name;
    TextId caption;  // kNoCaption for a separator
    unsigned flags;
};

constexpr int kPopupMenuRowCount = 12;
extern const MenuRow kPopupMenu[kPopupMenuRowCount];
