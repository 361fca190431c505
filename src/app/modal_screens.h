#pragma once
// Every modal screen of the program, by the dialog number it is shown under.
// Each has its window registered in app/qt/screen_registry.cpp (a test checks
// it). The screens still to come (Set-Up, Options, markers) are the
// commands whose row in
// app/command_table.cpp runs NotAvailableYet: a new screen replaces that
// handler, is added here and gets its window registered.

#include <span>
#include <string_view>

namespace qv {

struct ModalScreenEntry {
    int dialogId = 0;
    std::string_view name;
};

std::span<const ModalScreenEntry> ModalScreens();

}  // namespace qv
