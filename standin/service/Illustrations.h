#pragma once

#include "standin/service/HelpPages.h"

#include <QImage>

/// The pictures with words in them, drawn when they are asked for. They need a `QGuiApplication` for their fonts.
namespace standin {

enum class Screen { Phone, Tablet };

QImage helpPicture(std::size_t pageIndex, std::size_t language, Screen screen);
QImage feedbackPicture();
QImage adBanner();

} // namespace standin
