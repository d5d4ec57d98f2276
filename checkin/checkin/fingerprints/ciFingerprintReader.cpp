/*
 * Makes the asynchronous calls of libfprint look like blocking ones. Open(), Close() and Capture()
 * start a call with FMainContext as the thread's default context, Run() turns that context until
 * TWait::Finished() has stored the result, and the matching finish function reads it. Open() sets
 * FDevice, which Capture() needs and Close() clears. A captured image becomes a TCapturedImage,
 * whose Extract() finds the minutiae and takes their angles and quality from TRidgeDirections.
 */
#include "checkin/checkin/fingerprints/ciFingerprintReader.h"

#include "checkin/checkin/fingerprints/ciHeldInput.h"
#include "checkin/checkin/fingerprints/ciRidgeDirection.h"

// GLib names a member "signals", which Qt defines away.
#pragma push_macro("signals")
#undef signals
#include <fprint.h>
#pragma pop_macro("signals")

#include <QCoreApplication>

namespace harbane::checkin {

namespace {

// About the longest that a time-out goes unnoticed, and the longest gap between two calls of the
// wait handler while nothing else happens.
constexpr auto WaitSlice = std::chrono::milliseconds(40);

struct TErrorFree
{
    void operator()(GError* error) const { g_error_free(error); }
};
using TError = std::unique_ptr<GError, TErrorFree>;

/// Makes the context current for the reader library while it lives, so that what it starts reports there.
class TContextScope
{
    Q_DISABLE_COPY_MOVE(TContextScope)

public:
    // GLib wants push and pop paired in reverse order on one thread, so this belongs on the stack
    // and cannot be copied.
    explicit TContextScope(GMainContext* context) : FContext(context) { g_main_context_push_thread_default(context); }
    ~TContextScope() { g_main_context_pop_thread_default(FContext); }

private:
    GMainContext* FContext;
};

QString Text(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

} // namespace

/// One call into the reader library that ends in a callback.
struct TFingerprintReaders::TWait
{
    bool Done = false;
    // A reference of its own, since the result is read after the callback has returned.
    GAsyncResult* Result = nullptr;
    // Needed when Run() is given a time-out, which it carries out by cancelling.
    GCancellable* Cancellable = nullptr;
    // Tells a cancellation by Run() from other failures.
    bool TimedOut = false;

    ~TWait()
    {
        if (Result)
            g_object_unref(Result);
        if (Cancellable)
            g_object_unref(Cancellable);
    }

    static void Finished(GObject*, GAsyncResult* result, gpointer wait)
    {
        // Writes into the caller's stack, which is sound because Run() does not return before Done
        // is set.
        auto* self = static_cast<TWait*>(wait);
        self->Result = G_ASYNC_RESULT(g_object_ref(result));
        self->Done = true;
    }
};

TFingerprintReaders::TFingerprintReaders(std::function<void()> whileWaiting)
    : FWhileWaiting(std::move(whileWaiting)), FMainContext(g_main_context_new())
{
}

TFingerprintReaders::~TFingerprintReaders()
{
    // Closing still has to turn FMainContext, so the context is released last.
    Close();
    if (FContext)
        g_object_unref(FContext);
    g_main_context_unref(FMainContext);
}

void TFingerprintReaders::Refresh()
{
    // The library waits for its readers in the program's main loop, so the search cannot go to a loop of its own;
    // what the user does meanwhile is dropped, as while the reader waits.
    if (FContext)
        g_object_unref(FContext);
    FContext = fp_context_new();
    // Without an application object there is no user input to hold back. The hold lasts until the
    // search has returned.
    std::optional<THeldInput> held;
    if (QCoreApplication::instance())
        held.emplace();
    fp_context_enumerate(FContext);
}

std::vector<TFingerprintReaderInfo> TFingerprintReaders::List()
{
    // An open reader keeps the context it was found in; the list is then that of the last search.
    if (!FDevice)
        Refresh();
    std::vector<TFingerprintReaderInfo> readers;
    GPtrArray* devices = fp_context_get_devices(FContext);
    for (guint i = 0; devices && i < devices->len; ++i) {
        auto* device = FP_DEVICE(g_ptr_array_index(devices, i));
        // Readers that cannot deliver an image are left out, because the minutiae are extracted
        // here and not in the device.
        if (fp_device_has_feature(device, FP_DEVICE_FEATURE_CAPTURE))
            readers.push_back({Text(fp_device_get_device_id(device)), Text(fp_device_get_name(device))});
    }
    return readers;
}

bool TFingerprintReaders::Open(const QString& id)
{
    // The reader in use is given up even if the new one turns out to be missing or fails to open.
    Close();
    if (!FContext)
        Refresh();
    GPtrArray* devices = fp_context_get_devices(FContext);
    FpDevice* found = nullptr;
    for (guint i = 0; devices && i < devices->len; ++i) {
        auto* device = FP_DEVICE(g_ptr_array_index(devices, i));
        if (Text(fp_device_get_device_id(device)) == id && fp_device_has_feature(device, FP_DEVICE_FEATURE_CAPTURE))
            found = device;
    }
    if (!found)
        return false;

    TWait wait;
    {
        // The callback goes to the context that is the default when the call starts. Without this
        // scope it would go to another one, and Run() would wait in vain.
        const TContextScope scope(FMainContext);
        fp_device_open(found, nullptr, &TWait::Finished, &wait);
    }
    Run(wait);
    GError* failure = nullptr;
    if (!fp_device_open_finish(found, wait.Result, &failure)) {
        g_error_free(failure);
        return false;
    }
    // The context owns the devices in its list, so the open one needs a reference here, which
    // Close() gives back.
    FDevice = FP_DEVICE(g_object_ref(found));
    return true;
}

void TFingerprintReaders::Close()
{
    if (!FDevice)
        return;
    TWait wait;
    {
        const TContextScope scope(FMainContext);
        fp_device_close(FDevice, nullptr, &TWait::Finished, &wait);
    }
    Run(wait);
    GError* failure = nullptr;
    // A reader that has gone cannot be closed, and is forgotten all the same.
    if (!fp_device_close_finish(FDevice, wait.Result, &failure))
        g_error_free(failure);
    g_object_unref(FDevice);
    FDevice = nullptr;
}

TCaptureResult TFingerprintReaders::Capture(std::chrono::milliseconds timeout)
{
    if (!FDevice)
        return {.Status = TCaptureStatus::Failed,
                .Message = QCoreApplication::translate("TFingerprintReaders", "No fingerprint reader is open.")};

    TWait wait;
    // TRUE in the call below makes it wait for a finger, so cancelling is the way to end it when
    // nobody comes.
    wait.Cancellable = g_cancellable_new();
    {
        const TContextScope scope(FMainContext);
        fp_device_capture(FDevice, TRUE, wait.Cancellable, &TWait::Finished, &wait);
    }
    Run(wait, timeout);

    GError* raw = nullptr;
    FpImage* image = fp_device_capture_finish(FDevice, wait.Result, &raw);
    // Looked at before the time-out: an image that arrives just as the time runs out still counts.
    // The new object takes over the image.
    if (image)
        return {.Status = TCaptureStatus::Captured, .Image = std::make_unique<TCapturedImage>(image, FMainContext)};

    const TError failure(raw);
    // Both conditions are needed. A different failure that occurs after the deadline is reported
    // as what it is.
    if (wait.TimedOut && g_error_matches(failure.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED))
        return {.Status = TCaptureStatus::TimedOut};
    // A poor scan, such as a finger lifted too soon. The reader stays open for the next try.
    if (failure->domain == FP_DEVICE_RETRY)
        return {.Status = TCaptureStatus::Retry, .Message = Text(failure->message)};
    // The next capture opens the reader again, or finds that it has gone.
    Close();
    return {.Status = TCaptureStatus::Failed, .Message = Text(failure->message)};
}

void TFingerprintReaders::Run(TWait& wait, std::optional<std::chrono::milliseconds> timeout)
{
    using TClock = std::chrono::steady_clock;
    // Without a time-out this value is not used, as the loop checks `timeout` first.
    const TClock::time_point deadline = TClock::now() + timeout.value_or(std::chrono::milliseconds(0));
    // Wakes the loop now and then, for the time-out and the wait handler.
    GSource* slice = g_timeout_source_new(guint(WaitSlice.count()));
    g_source_set_callback(
        slice, [](gpointer) { return gboolean(G_SOURCE_CONTINUE); }, nullptr, nullptr);
    g_source_attach(slice, FMainContext);

    const TContextScope scope(FMainContext);
    while (!wait.Done) {
        // Blocks until some source is ready; the slice makes sure that one soon is.
        g_main_context_iteration(FMainContext, TRUE);
        if (timeout && !wait.TimedOut && TClock::now() >= deadline) {
            // Cancels once and then keeps turning the loop. The library still holds a pointer to
            // `wait` until it has reported the cancellation, so leaving here would let it write to
            // a dead object.
            wait.TimedOut = true;
            g_cancellable_cancel(wait.Cancellable);
        }
        if (FWhileWaiting && !wait.Done)
            FWhileWaiting();
    }
    // The context outlives this wait, so a slice that stayed attached would go on waking later
    // ones.
    g_source_destroy(slice);
    g_source_unref(slice);
}

TCapturedImage::TCapturedImage(FpImage* image, GMainContext* context) : FImage(image), FContext(context)
{
    // Lets the image outlive the TFingerprintReaders it came from; Extract() still needs the
    // context.
    g_main_context_ref(FContext);
}

TCapturedImage::~TCapturedImage()
{
    g_object_unref(FImage);
    g_main_context_unref(FContext);
}

int TCapturedImage::Width() const
{
    return int(fp_image_get_width(FImage));
}

int TCapturedImage::Height() const
{
    return int(fp_image_get_height(FImage));
}

std::optional<TFingerTemplate> TCapturedImage::Extract(int fingerPosition) const
{
    struct TDetection
    {
        bool Done = false;
        bool Found = false;
    } detection;
    {
        // Covers the start and the waiting alike, since this loop does without Run() and so has
        // neither a time-out nor a wait handler.
        const TContextScope scope(FContext);
        fp_image_detect_minutiae(
            FImage, nullptr,
            [](GObject* image, GAsyncResult* result, gpointer data) {
                auto* self = static_cast<TDetection*>(data);
                GError* failure = nullptr;
                self->Found = fp_image_detect_minutiae_finish(FP_IMAGE(image), result, &failure);
                if (failure)
                    g_error_free(failure);
                self->Done = true;
            },
            &detection);
        while (!detection.Done)
            g_main_context_iteration(FContext, TRUE);
    }
    if (!detection.Found)
        return std::nullopt;

    gsize size = 0;
    const guchar* binarized = fp_image_get_binarized(FImage, &size);
    GPtrArray* minutiae = fp_image_get_minutiae(FImage);
    // One byte for each pixel is what the direction search is given to read, so any other size is
    // refused.
    if (!binarized || !minutiae || size != gsize(Width()) * gsize(Height()))
        return std::nullopt;

    const TRidgeDirections directions({binarized, Width(), Height()});
    TFingerTemplate finger{.Width = Width(), .Height = Height(), .FingerPosition = fingerPosition};
    int quality = 0;
    for (guint i = 0; i < minutiae->len; ++i) {
        int x = 0;
        int y = 0;
        fp_minutia_get_coords(static_cast<FpMinutia*>(g_ptr_array_index(minutiae, i)), &x, &y);
        // Leaves out points beyond the edge, for which the image has no pixel to take a direction
        // from.
        if (x < 0 || y < 0 || x >= Width() || y >= Height())
            continue;
        const TRidgeDirection direction = directions.At(x, y);
        finger.Minutiae.push_back({.X = x, .Y = y, .Angle = direction.Angle, .Quality = direction.Quality});
        quality += direction.Quality;
    }
    // The mean in whole numbers: 60, 70 and 75 give 205 / 3 = 68. Without minutiae there is
    // nothing to divide by, and a template with an empty list is returned, which
    // TFingerEnrolment::Add() treats like no template.
    if (!finger.Minutiae.empty())
        finger.Quality = quality / int(finger.Minutiae.size());
    return finger;
}

} // namespace harbane::checkin
