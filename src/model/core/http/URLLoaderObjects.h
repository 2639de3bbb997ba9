#pragma once

#include <memory>
#include <vector>

namespace gearwick {

class HttpLoader;

/// The pool of loaders that the picture downloads take turns with. It grows as needed and never shrinks.
class URLLoaderObjects {
public:
    static URLLoaderObjects& getInstance();

    /// The first free loader, or a new one.
    [[nodiscard]] std::shared_ptr<HttpLoader> takeLoader();
    /// Closes the loader and makes it free.
    void releaseLoader(const std::shared_ptr<HttpLoader>& loader);

private:
    struct URLLoaderObject {
        bool free = false;
        std::shared_ptr<HttpLoader> loader;
    };

    URLLoaderObjects() = default;

    std::vector<URLLoaderObject> m_entries;
};

} // namespace gearwick
