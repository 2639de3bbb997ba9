#include "view/components/downloads/DownloadsPartSlotView.h"

#include "model/parts/PartSlot.h"
#include "platform/runtime/Numbers.h"

namespace gearwick {

namespace {

constexpr double WIDTH = 140;
/// Keeps a long name away from the count.
constexpr auto LABEL_END = "    ";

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
              QString("%1 / %2").arg(roundToInt(m_partSlot->percentLoaded * parts)).arg(parts));
}

} // namespace gearwick
