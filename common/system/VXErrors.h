#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace harbane {

/// A failure with a message that a user can be shown. All our exceptions derive from it.
class EError : public std::runtime_error
{
public:
    explicit EError(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }
};

/// A file or folder could not be read or written.
class EFileError : public EError
{
public:
    using EError::EError;
};

/// A text is not the number, date or time that it should be.
class EConvertError : public EError
{
public:
    using EError::EError;
};

/// The name of the exception's class, without its namespace.
QString ClassNameOf(const std::exception& error);
QString ClassNameOf(const std::type_info& type);

} // namespace harbane
