/*
 * Prints the view through a WebKit print operation whose page setup and settings are preset to the
 * slide's size. A heap-allocated PrintJob follows the operation: the signal handlers and the code
 * after the dialog fill in its outcome, and finish hands that to the caller. The job's lifetime
 * hangs on the "finished" signal connection, so releasing the operation also ends the job. The
 * small helpers read the destination back from the settings as they stand once the dialog has
 * closed.
 */
#include "platform/slide_printing.h"

#include <nlohmann/json.hpp>

#include "platform/test_dialog_answers.h"

namespace tessaron::platform {

GtkPageSetup* slide_page_setup() {
  // The paper itself is slide-shaped (wider than tall), so the page needs no turning.
  GtkPaperSize* paper =
      gtk_paper_size_new_custom("tessaron-slide", "Slide 13.333 × 7.5 in", kSlidePageWidthPt, kSlidePageHeightPt, GTK_UNIT_POINTS);
  GtkPageSetup* setup = gtk_page_setup_new();
  gtk_page_setup_set_paper_size(setup, paper);
  // Landscape would swap the sides of this already wide paper, making the page 540 pt wide and 960
  // pt tall.
  gtk_page_setup_set_orientation(setup, GTK_PAGE_ORIENTATION_PORTRAIT);
  gtk_page_setup_set_top_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_bottom_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_left_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_right_margin(setup, 0, GTK_UNIT_POINTS);
  // The page setup made its own copy of the paper, so this one is released here.
  gtk_paper_size_free(paper);
  return setup;
}

void use_slide_pages(WebKitPrintOperation* operation) {
  GtkPageSetup* setup = slide_page_setup();
  webkit_print_operation_set_page_setup(operation, setup);
  // Printers read the paper from the settings as well as from the page setup.
  GtkPrintSettings* current = webkit_print_operation_get_print_settings(operation);
  // Working on a copy keeps other choices already in the settings; an operation without settings
  // starts from fresh ones.
  GtkPrintSettings* settings = current ? gtk_print_settings_copy(current) : gtk_print_settings_new();
  gtk_print_settings_set_paper_size(settings, gtk_page_setup_get_paper_size(setup));
  gtk_print_settings_set_orientation(settings, gtk_page_setup_get_orientation(setup));
  // At 100 percent a 960 pt wide slide stays 960 pt wide; any other scale would no longer match
  // the page.
  gtk_print_settings_set_scale(settings, 100);
  gtk_print_settings_set_use_color(settings, TRUE);
  webkit_print_operation_set_print_settings(operation, settings);
  g_object_unref(settings);
  g_object_unref(setup);
}

nlohmann::json printed_to_value(PrintedTo where) {
  switch (where) {
    case PrintedTo::printer:
      return "printer";
    case PrintedTo::file:
      return "file";
    case PrintedTo::nothing:
      break;
  }
  return nullptr;
}

PrintedTo destination_of(GtkPrintSettings* settings) {
  // Missing settings and an absent or empty output address all count as a printer.
  const gchar* uri = settings ? gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI) : nullptr;
  return uri && *uri ? PrintedTo::file : PrintedTo::printer;
}

std::optional<std::string> printed_file_of(GtkPrintSettings* settings) {
  const gchar* uri = settings ? gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI) : nullptr;
  if (!uri || !*uri) return std::nullopt;
  gchar* path = g_filename_from_uri(uri, nullptr, nullptr);
  if (!path) return std::nullopt;
  std::string file(path);
  g_free(path);
  return file;
}

namespace {

struct PrintJob {
  std::function<void(PrintOutcome)> done;
  PrintOutcome outcome;
  bool finished = false;

  void finish() {
    // finish is reached both from the signal and from the connection's cleanup; the flag keeps
    // done from running twice with an outcome already moved away.
    if (finished) return;
    finished = true;
    // The destination was recorded when printing started, so a later failure has to clear it.
    if (outcome.failure) {
      outcome.where = PrintedTo::nothing;
      outcome.file.reset();
    }
    done(std::move(outcome));
  }
};

#ifdef TESSARON_TEST_HOOKS
// Whole-program tests print straight to a PDF file named in the pre-set dialog answers.
bool print_to_test_file(WebKitPrintOperation* operation) {
  const auto answer = test_dialog_answer("print", nlohmann::json::object());
  // Without a preset answer this returns false and print_slides goes on to the dialog.
  if (!answer || !answer->is_string()) return false;
  gchar* uri = g_filename_to_uri(answer->get<std::string>().c_str(), nullptr, nullptr);
  if (!uri) return false;
  GtkPrintSettings* settings = gtk_print_settings_copy(webkit_print_operation_get_print_settings(operation));
  gtk_print_settings_set_printer(settings, "Print to File");
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
  g_free(uri);
  webkit_print_operation_set_print_settings(operation, settings);
  g_object_unref(settings);
  webkit_print_operation_print(operation);
  return true;
}
#endif

}  // namespace

void print_slides(WebKitWebView* view, GtkWindow* parent, std::function<void(PrintOutcome)> done) {
  WebKitPrintOperation* operation = webkit_print_operation_new(view);
  use_slide_pages(operation);
  auto* job = new PrintJob{std::move(done), {}};
  g_signal_connect(operation, "failed", G_CALLBACK(+[](WebKitPrintOperation*, GError* error, gpointer data) {
                     static_cast<PrintJob*>(data)->outcome.failure = error && error->message ? error->message : "printing failed";
                   }),
                   job);
  // This connection owns the job. Its cleanup runs when the operation is destroyed and calls
  // finish first, so done is called even if "finished" was never emitted, as after a cancelled
  // dialog; only then is the job deleted.
  g_signal_connect_data(
      operation, "finished", G_CALLBACK(+[](WebKitPrintOperation*, gpointer data) { static_cast<PrintJob*>(data)->finish(); }), job,
      +[](gpointer data, GClosure*) {
        auto* job = static_cast<PrintJob*>(data);
        job->finish();
        delete job;
      },
      GConnectFlags(0));
#ifdef TESSARON_TEST_HOOKS
  if (print_to_test_file(operation)) {
    job->outcome.where = PrintedTo::file;
    job->outcome.file = printed_file_of(webkit_print_operation_get_print_settings(operation));
    // The operation holds itself until its pages are out; "finished" ends the job.
    g_signal_connect(operation, "finished", G_CALLBACK(+[](WebKitPrintOperation* op, gpointer) { g_object_unref(op); }), nullptr);
    return;
  }
#endif
  if (webkit_print_operation_run_dialog(operation, parent) == WEBKIT_PRINT_OPERATION_RESPONSE_CANCEL) {
    g_object_unref(operation);  // nothing prints; dropping the operation ends the job
    return;
  }
  // Read again after the dialog, since the user's choices replace the settings preset earlier.
  GtkPrintSettings* chosen = webkit_print_operation_get_print_settings(operation);
  job->outcome.where = destination_of(chosen);
  if (job->outcome.where == PrintedTo::file) job->outcome.file = printed_file_of(chosen);
  // Handlers run in the order they were connected, so the job reports its outcome before this one
  // drops our reference to the operation. Connecting it earlier, or unreferencing right here,
  // would upset that order.
  g_signal_connect(operation, "finished", G_CALLBACK(+[](WebKitPrintOperation* op, gpointer) { g_object_unref(op); }), nullptr);
}

}  // namespace tessaron::platform
