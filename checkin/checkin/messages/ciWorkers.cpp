/*
 * Runs each job on a QThread of its own and brings the result back through the thread's finished
 * signal. The worker writes its outcome to a shared flag, and the handler on the owner's thread
 * removes the list entry before it reports.
 */
#include "checkin/checkin/messages/ciWorkers.h"

#include "common/system/VXErrorSystem.h"

namespace harbane::checkin {

TWorkers::~TWorkers()
{
    // Our network clients wait in event loops, which this ends, also those that are yet to begin.
    for (const auto& thread : FThreads)
        thread->exit(EXIT_FAILURE);
    // Waiting is a second loop so that every thread has been told to end before the first wait
    // blocks.
    for (const auto& thread : FThreads)
        thread->wait();
}

void TWorkers::Start(std::function<void()> job, std::function<void(bool)> done)
{
    const auto succeeded = std::make_shared<bool>(false);
    // A std::list keeps this iterator valid while other threads are added and erased, so the
    // handler below can hold on to it.
    const auto thread = FThreads.emplace(FThreads.end(), QThread::create([job = std::move(job), succeeded] {
                                             try {
                                                 job();
                                                 *succeeded = true;
                                             } catch (const std::exception& error) {
                                                 LogException(error, QThread::currentThread());
                                             }
                                         }));

    connect(thread->get(), &QThread::finished, this, [this, thread, succeeded, done = std::move(done)] {
        (*thread)->wait();
        // Erasing the entry would delete the thread at once, and with it the connection whose
        // handler is running; deleteLater puts that off until the handler has returned.
        thread->release()->deleteLater();
        FThreads.erase(thread);
        // The entry is already gone, so IsIdle() is true in here if this was the last job.
        done(*succeeded);
    });
    (*thread)->start();
}

} // namespace harbane::checkin
