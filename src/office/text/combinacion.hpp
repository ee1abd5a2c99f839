#pragma once
// Mail merge as the document settings record it (<w:mailMerge>): the kind
// of main document and the data source attached.
#include <string>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

// MainDocumentType (WdMailMergeMainDocType) and DataSource.Type (WdMailMergeDataSource).
inline constexpr long wdNotAMergeDocument = -1, wdFormLetters = 0, wdMailingLabels = 1, wdEnvelopes = 2,
                      wdCatalog = 3, wdEMail = 4, wdFax = 5;
inline constexpr long wdNoMergeInfo = -1, wdMergeInfoFromWord = 0, wdMergeInfoFromExcelDDE = 2,
                      wdMergeInfoFromMSQueryDDE = 3, wdMergeInfoFromODBC = 4, wdMergeInfoFromODSO = 5;

struct MailMergeDataSource {
    long Type = wdNoMergeInfo;
    std::string Name;         // the source's file, as a path
    std::string QueryString;
};

class MailMerge {
public:
    explicit MailMerge(Document& doc) : doc_(&doc) {}
    long MainDocumentType() const;
    MailMergeDataSource DataSource() const;

private:
    pugi::xml_node Xml() const;
    Document* doc_;
};

}  // namespace tervoxa::texto
