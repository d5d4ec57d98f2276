#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <list>
#include <memory>

namespace harbane::checkin {

/// Threads that each do one job on the network. Ending this object cuts their waiting short, and waits for them.
class TWorkers : public QObject
{
public:
    ~TWorkers() override;

    /// What `job` throws is logged. `done` runs on our own thread, and learns whether nothing was thrown.
    void Start(std::function<void()> job, std::function<void(bool succeeded)> done);

    bool IsIdle() const { return FThreads.empty(); }

private:
    std::list<std::unique_ptr<QThread>> FThreads;
};

} // namespace harbane::checkin
