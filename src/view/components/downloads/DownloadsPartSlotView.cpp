#include "view/components/downloads/DownloadsPartSlotView.h"

#include "model/parts/PartSlot.h"
#include "platform/runtime/Numbers.h"

namespace gearwick {

namespace {

constexpr double WIDTH = 140;
/// Keeps a long name away from the count.
constexpr auto LABEL_END = "    ";

/// Rounded, except that a slot with a picture missing never shows as whole, so that a download that failed near its
/// end does not look done.
int downloadedParts(double share, int parts) {
    const int rounded = roundToInt(share * parts);
    return share < 1 && parts > 0 ? std::min(rounded, parts - 1) : rounded;
}

} // namespace

DownloadsPartSlotView::DownloadsPartSlotView() : DownloadsRowView(WIDTH, SELECTION_STATE_CHANAGED) {}

void DownloadsPartSlotView::setPartSlot(std::shared_ptr<PartSlot> partSlot) {
    m_partSlot = std::move(partSlot);
    refresh();
}

void DownloadsPartSlotView::refresh() {
    if (!m_partSlot)
        return;
    const QString title = language().translate("componentTypes", m_partSlot->name()).toUpper();
    const auto parts = static_cast<int>(m_partSlot->possibleParts.size());
    showTexts(title + m_partSlot->nameSuffix + LABEL_END,
              QString("%1 / %2").arg(downloadedParts(m_partSlot->percentLoaded, parts)).arg(parts));
}

} // namespace gearwick
