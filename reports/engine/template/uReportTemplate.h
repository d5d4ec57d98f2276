#pragma once

#include "reports/engine/template/uPages.h"

namespace harbane::reports {

class TSubreportView;

/// A named look for texts.
struct TStyle : TPersistent
{
    QString Name;
    TFont Font;
    TFrame Frame;
    TFill Fill;

    const TKind& Kind() const override;
};

struct TReportVariable : TPersistent
{
    QString Name;
    QString Expression; ///< evaluated whenever the variable is read

    const TKind& Kind() const override;
};

/// The variables of a category without a name belong to none.
struct TVariableCategory : TPersistent
{
    QString Name;
    std::vector<TReportVariable> Variables;

    const TKind& Kind() const override;
};

using TVariables = std::vector<TVariableCategory>;

/// A data set that the report writer offers for this report. Preparation binds by name whatever is attached.
struct TDataSetUse : TPersistent
{
    QString Name;

    const TKind& Kind() const override;
};

struct TReportOptions
{
    QString Name;
    QString Author;
    QString Description;
    QString LastChange; ///< "yyyy-mm-ddThh:mm:ss"; saving leaves it alone, so that it gives the same bytes each time
};

/// A whole template. Its children are its pages, of which the first is always the data page.
class TReportTemplate : public TComponent
{
public:
    TReportTemplate();
    TReportTemplate(const TReportTemplate& other);
    TReportTemplate(TReportTemplate&& other);
    TReportTemplate& operator=(TReportTemplate other);

    // The .fr3 file. Loading throws EFileError or EFormatError, saving EFileError.
    static TReportTemplate FromBytes(const QByteArray& bytes, const TLimits& limits = {});
    static TReportTemplate LoadFromFile(const QString& fileName, const TLimits& limits = {});
    QByteArray ToBytes() const;
    void SaveToFile(const QString& fileName) const;

    TReportOptions Options;
    std::vector<TStyle> Styles;
    TVariables Variables;
    std::vector<TDataSetUse> DataSets;
    QString Language;
    QString Script;

    /// Null when there is none of that name.
    const TStyle* FindStyle(QStringView name) const;
    /// The object that prints the page; null for a page that is printed on its own.
    TSubreportView* SubreportOf(const TReportPage& page) const;

    /// Whether the name is an identifier that nothing in the report has yet.
    bool IsFreeName(const QString& name) const;
    /// The stem and the lowest number that makes it free: "Memo3".
    QString UniqueName(const QString& stem) const;

    const TKind& Kind() const override;
    bool CanHold(const TComponent& child) const override;
};

// The .fd3 file: the variables alone. The errors are those of a template.
TVariables LoadVariables(const QString& fileName, const TLimits& limits = {});
void SaveVariables(const TVariables& variables, const QString& fileName);

// Objects with all that lies on them, for the clipboard. Reading throws EFormatError.
QByteArray ComponentsToBytes(const std::vector<const TComponent*>& components);
TComponent::TChildren ComponentsFromBytes(const QByteArray& bytes, const TLimits& limits = {});

} // namespace harbane::reports
