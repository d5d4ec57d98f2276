/*
 * Wraps a block of bytes as the one named stream of an OLE compound file, which libgsf builds in
 * memory.
 */
#include "common/grid/export/VXCompoundFile.h"

#include "common/system/VXErrors.h"

#include <QObject>

#include <memory>

// GLib has members of this name.
#undef signals
#include <gsf/gsf.h>

namespace harbane {

namespace {

using TOutput = std::unique_ptr<GsfOutput, decltype([](GsfOutput* output) { g_object_unref(output); })>;

} // namespace

QByteArray CompoundFile(const char* streamName, const QByteArray& content)
{
    const TOutput memory(gsf_output_memory_new());
    const TOutput file(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())));
    const TOutput stream(gsf_outfile_new_child(GSF_OUTFILE(file.get()), streamName, false));
    // The stream has to be closed before the file around it, and the memory is read only after
    // both. The first step that fails ends the chain and throws.
    if (!gsf_output_write(stream.get(), content.size(), reinterpret_cast<const guint8*>(content.constData()))
        || !gsf_output_close(stream.get()) || !gsf_output_close(file.get()))
        throw EError(QObject::tr("The spreadsheet could not be put together."));
    // Copies the bytes, because the buffer belongs to `memory`, which is released on return.
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            gsf_output_size(memory.get())};
}

} // namespace harbane
