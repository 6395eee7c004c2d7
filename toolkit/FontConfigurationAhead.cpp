#include "toolkit/FontConfigurationAhead.h"

#include <fontconfig/fontconfig.h>

namespace tk {

FontConfigurationAhead::FontConfigurationAhead(bool start)
{
    if (start)
        reading_ = std::thread([] { FcInit(); });
}

FontConfigurationAhead::~FontConfigurationAhead()
{
    if (reading_.joinable())
        reading_.join();
}

}  // namespace tk
