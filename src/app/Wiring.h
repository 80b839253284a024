// Connects the features to the signals of the layers below them, which cannot name them.
#pragma once

namespace vaq {

/// Once, at start.
void wireFeatures();

} // namespace vaq
