// Printing the editor's slides: every printed page is one slide at the slide's own size, 13.333 x
// 7.5 in (960 x 540 pt) without margins, whatever paper the printer offers first. The page lays
// its slides out for that page size, so each slide fills its page, whole.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace tessaron::platform {

inline constexpr double kSlidePageWidthPt = 960;
inline constexpr double kSlidePageHeightPt = 540;

// A new page setup of one slide: the custom slide paper, no margins. The caller owns it.
GtkPageSetup* slide_page_setup();

// Presets the slide page on a print operation of the view's page.
void use_slide_pages(WebKitPrintOperation* operation);

// Where the pages went: nowhere (the dialog was cancelled), to a printer, or into a file (a PDF).
enum class PrintedTo { nothing, printer, file };

// The name the editor knows the destination by: null for nothing, else "printer" or "file".
nlohmann::json printed_to_value(PrintedTo where);

// How a print ended: where the pages went, the file they went into (a local path, when known),
// and the failure's text if printing failed.
struct PrintOutcome {
  PrintedTo where = PrintedTo::nothing;
  std::optional<std::string> file;
  std::optional<std::string> failure;
};

// Prints the view's page on slide pages through the print dialog over `parent`. `done` runs once,
// when the pages are printed or the dialog is cancelled.
void print_slides(WebKitWebView* view, GtkWindow* parent, std::function<void(PrintOutcome)> done);

// Where the settings chosen in the print dialog send the pages: into a file when they name an
// output file, else to a printer.
PrintedTo destination_of(GtkPrintSettings* settings);

// The local path of the file the settings print into, if they name one.
std::optional<std::string> printed_file_of(GtkPrintSettings* settings);

}  // namespace tessaron::platform
