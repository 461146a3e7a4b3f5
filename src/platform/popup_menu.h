// A popup menu, destroyed with everything in it when its owner goes.
#pragma once

#include <windows.h>

class PopupMenu {
  public:
    PopupMenu() : menu_(CreatePopupMenu()) {}
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    ~PopupMenu() {
        if (menu_ != nullptr) {
            DestroyMenu(menu_);
        }
    }
    HMENU get() const { return menu_; }

  private:
    HMENU menu_;
};
