#pragma once

#include "model/core/images/XelBitmapDataLoader.h"
#include "platform/controls/List.h"
#include "view/components/core/PageItemRenderer.h"

#include <QStringList>

namespace gearwick {

class Button;
class Quad;

/// The help carousel: pictures that the translation names, one to a page, over the whole stage. It is no screen of the
/// stack; it puts itself on the root, and disposes itself when it is closed.
class TutorialView : public Control {
public:
    /// Opens a new carousel, whose pages come up one by one as their pictures arrive.
    static void showCustomUrl();

    /// Does nothing before the carousel has initialised.
    void addPages(std::vector<PageItem> pages);

protected:
    void initialize() override;
    void draw() override;
    void onDispose() override;

private:
    void addCloseButton();
    void fitStage();
    void fetchPages();
    void fetchPage(int index);
    void close();

    QStringList m_urls;
    XelBitmapDataLoader m_loader;
    std::shared_ptr<Quad> m_background;
    std::shared_ptr<List<PageItem>> m_list;
    std::shared_ptr<Quad> m_closeBacking;
    std::shared_ptr<Button> m_closeButton;
};

} // namespace gearwick
