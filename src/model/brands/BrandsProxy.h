#pragma once

#include "model/core/ServiceProxy.h"

#include <vector>

namespace gearwick {

class Brand;

/// Loads the makes with their models, and the featured cars of the home screen.
class BrandsProxy : public ServiceProxy {
public:
    static constexpr auto NAME = "BrandsProxy";

    explicit BrandsProxy(std::shared_ptr<HttpClient> httpClient) : ServiceProxy(NAME, std::move(httpClient)) {}

    /// Sends BRANDS_LOADED or BRANDS_LOADING_FAILED.
    void loadBrands();

private:
    void loadFeaturedCars(const std::vector<std::shared_ptr<Brand>>& brands);
    void fail(const HttpResult& result);
};

} // namespace gearwick
