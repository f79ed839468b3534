// Keeps the ui library non-empty before its first control arrives.
namespace ui {}
