/*
 * Replaces GStreamer's default log function with one that masks registered texts as "***". The
 * texts and the output stream are shared by the whole process, and texts are only ever added, so
 * those of earlier calls stay masked. One mutex guards the list, since GStreamer logs from its own
 * threads while a caller may be adding to it.
 */
#include "platform/calls/GstreamerLog.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#pragma push_macro("signals")
#undef signals
#include <gst/gst.h>
#pragma pop_macro("signals")

namespace zorvik {

namespace {

struct Secrets {
    std::mutex lock;
    std::vector<std::string> texts;
    /// Where the log went before: the file that GST_DEBUG_FILE names, or the standard error.
    FILE* target = stderr;
};

Secrets& secrets() {
    static Secrets held;
    return held;
}

/// Writes a line that holds a secret without it, and passes every other line on as GStreamer would.
void withoutSecrets(GstDebugCategory* category, GstDebugLevel level, const gchar* file, const gchar* function,
                    gint line, GObject* object, GstDebugMessage* message, gpointer) {
    Secrets& held = secrets();
    const std::lock_guard locked(held.lock);
    const std::string_view text = gst_debug_message_get(message);
    const bool telling = std::ranges::any_of(
        held.texts, [&](const std::string& secret) { return text.find(secret) != text.npos; });
    // A null stream makes the default function write to standard error.
    if (!telling)
        return gst_debug_log_default(category, level, file, function, line, object, message,
                                     held.target == stderr ? nullptr : held.target);
    // The whole line is formatted before masking: with "abc" held, "key=abc;" becomes "key=***;".
    gchar* formatted = gst_debug_log_get_line(category, level, file, function, line, object, message);
    std::string written = formatted;
    g_free(formatted);
    for (const std::string& secret : held.texts)
        for (size_t at = written.find(secret); at != written.npos; at = written.find(secret, at))
            written.replace(at, secret.size(), "***");
    std::fputs(written.c_str(), held.target);
    std::fflush(held.target);
}

} // namespace

void keepOutOfGstreamerLog(const QStringList& texts) {
    Secrets& held = secrets();
    static std::once_flag installed;
    // Runs once per process, as a second registration would write each line twice. The target is
    // set before the function that reads it is added.
    std::call_once(installed, [&] {
        if (const char* path = g_getenv("GST_DEBUG_FILE"); path && *path)
            if (FILE* file = std::fopen(path, "a"))
                held.target = file;
        // Left in place, the default function would still print the unmasked line.
        gst_debug_remove_log_function(gst_debug_log_default);
        gst_debug_add_log_function(&withoutSecrets, nullptr, nullptr);
    });
    const std::lock_guard locked(held.lock);
    // An empty text would match every line at position 0, so it is skipped, as are duplicates.
    for (const QString& text : texts)
        if (std::string secret = text.toStdString();
            !secret.empty() && !std::ranges::count(held.texts, secret))
            held.texts.push_back(std::move(secret));
}

} // namespace zorvik
