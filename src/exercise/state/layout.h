#pragma once
// The exercise window's two layouts: the large one, and the small one for a small screen.
namespace curvata {

enum class Layout { Large, Small };

}  // namespace curvata
