#pragma once

#include "reports/engine/pages/uPicture.h"

#include <QCoreApplication>
#include <QSizeF>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace harbane::reports {

struct TKind;

/// Anything in a template that has properties.
class TPersistent
{
public:
    virtual ~TPersistent() = default;

    virtual const TKind& Kind() const = 0;

    /// By name, in any case. Both throw EError for an unknown property, and the second for an unsuitable value.
    QVariant Property(const QString& name) const;
    void SetProperty(const QString& name, const QVariant& value);

    /// Every property by its name: all that an undo step has to keep. Pictures are shared, not copied.
    QVariantMap Properties() const;
    /// Takes some or all of them back.
    void SetProperties(const QVariantMap& values);

protected:
    TPersistent() = default;
    TPersistent(const TPersistent&) = default;
    TPersistent& operator=(const TPersistent&) = default;
};

/// What a property holds, and so which editor suits it.
enum class TPropertyType {
    Boolean,
    Integer,
    Real,
    Length,  ///< a real, in report units
    Color,   ///< a QColor; invalid for none
    Picture, ///< a TPicture
    List,    ///< a QVariantList with the `Properties()` of each item
    // All that follow are texts.
    Text,
    LongText,
    Choice,
    Expression,
    FontName,
    StyleName,
    DataSetName,
    FieldName,
    BandName,
    PageName,
    Handler ///< the name of a procedure of the script
};

/// One line of the table from which the file format, the script, the inspector and undo all work.
struct TProperty
{
    Q_DECLARE_TR_FUNCTIONS(TProperty)

public:
    QString Name; ///< "Left"; a point groups related ones, as in "Font.Size"
    TPropertyType Type = TPropertyType::Text;
    QStringList Choices; ///< of a Choice, or of an Integer that takes only these
    double Minimum = 0;
    double Maximum = 0;
    const TKind* ItemKind = nullptr; ///< of a List

    std::function<QVariant(const TPersistent&)> Read;
    /// Takes only what `Checked` gives.
    std::function<void(TPersistent&, const QVariant&)> Store;

    /// Converts to the property's type, also from the text that a file or an editor holds. Throws EConvertError.
    QVariant Checked(const QVariant& value) const;
    void Write(TPersistent& object, const QVariant& value) const { Store(object, Checked(value)); }
    /// The text that `Checked` reads back. Pictures and lists have none.
    QString ToText(const QVariant& value) const;
};

using TProperties = std::vector<TProperty>;

/// Where things of a kind belong.
enum class TFamily { ListItem, Report, Page, Band, View, DotMatrixView, DialogControl };

/// A kind of page, band or object.
struct TKind
{
    QString Name;    ///< in files, and the stem of new objects' names
    QString Caption; ///< for the user
    TFamily Family = TFamily::ListItem;
    std::function<std::unique_ptr<TPersistent>()> Create;
    /// Written in this order, they reproduce an object even where one property affects another.
    TProperties Properties;
    QSizeF DefaultSize;

    /// In any case; null when there is none.
    const TProperty* Find(QStringView name) const;
    /// Throws EError when there is none.
    const TProperty& Named(const QString& name) const;
};

} // namespace harbane::reports
