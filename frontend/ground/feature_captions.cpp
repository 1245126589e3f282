#include "ground/feature_captions.h"

#include "ground/text_ids.h"

const FeatureCaption kFeatureCaptions[kFeatureCount] = {
    {kFeatureTreeView, IDS_FEATURE_TREE_VIEW}, {kFeatureListView, IDS_FEATURE_LIST_VIEW},
    {kFeatureToolBar, IDS_FEATURE_TOOL_BAR},   {kFeatureTab, IDS_FEATURE_TAB},
    {kFeatureHeader, IDS_FEATURE_HEADER},      {kFeatureProgressBar, IDS_FEATURE_PROGRESS_BAR},
    {kFeatureTrackBar, IDS_FEATURE_TRACK_BAR}, {kFeatureSingleClick, IDS_FEATURE_SINGLE_CLICK},
    {kFeatureMenu, IDS_FEATURE_MENU},          {kFeatureAutoWidth, IDS_FEATURE_AUTO_WIDTH},
};

std::wstring FeaturesText(uint32_t features) {
    std::wstring text;
    for (const FeatureCaption& caption : kFeatureCaptions) {
        if ((features & caption.feature) == 0) continue;
        if (!text.empty()) text += Text(IDS_FEATURE_SEPARATOR);
        text += Text(caption.shown);
    }
    return text.empty() ? Text(IDS_FEATURES_NONE) : text;
}
