#pragma once

#include <functional>
#include <utility>

// A dialog made the first time it is wanted, then kept, with its state, for every later use.
// It reads as a pointer to the dialog.
template <class TDialog> class TLazyDialog {
public:
    explicit TLazyDialog(std::function<TDialog*()> Make) : Make(std::move(Make)) {}
    ~TLazyDialog() { Free(); }
    TLazyDialog(const TLazyDialog&) = delete;
    TLazyDialog& operator=(const TLazyDialog&) = delete;

    TDialog& operator*() { return Get(); }
    TDialog* operator->() { return &Get(); }
    operator TDialog*() { return &Get(); }
    void Free() {
        delete Dialog;
        Dialog = nullptr;
    }

private:
    TDialog& Get() {
        if (!Dialog) Dialog = Make();
        return *Dialog;
    }

    std::function<TDialog*()> Make;
    TDialog* Dialog = nullptr;
};
