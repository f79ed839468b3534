// Placeholder Pager: construction only, until the page bar exists.
#pragma once

class Pager {
 public:
  Pager();
  virtual ~Pager() = default;
};
