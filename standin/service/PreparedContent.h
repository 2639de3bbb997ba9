#pragma once

#include <QString>

#include <functional>

namespace standin {

class CatalogueWriter;

/// Makes sure that `folder` holds the catalogue of `version`, and calls `fill` to make it when it does not.
/// The folder gets its name only once it is complete, so an interrupted run leaves nothing half-made in use.
/// Throws `std::runtime_error` when the folder cannot be written.
void prepareContent(const QString& folder, const QString& version, const std::function<void(CatalogueWriter&)>& fill);

} // namespace standin
