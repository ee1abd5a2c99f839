/*
 * Reports the mail merge recorded in the document's settings. Both queries start from the same
 * mailMerge element, read anew each time, and treat its absence as no merge. The data source's
 * file is reached by a relationship of the settings part.
 */
#include "office/text/combinacion.hpp"

#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;

pugi::xml_node MailMerge::Xml() const { return HijoL(ConfiguracionDe(*doc_), "mailMerge"); }

long MailMerge::MainDocumentType() const {
    auto mm = Xml();
    if (!mm) return wdNotAMergeDocument;
    auto t = AtributoL(HijoL(mm, "mainDocumentType"), "val");
    if (t == "mailingLabels") return wdMailingLabels;
    if (t == "envelopes") return wdEnvelopes;
    if (t == "catalog") return wdCatalog;
    if (t == "email") return wdEMail;
    if (t == "fax") return wdFax;
    // An unlisted or missing type counts as form letters, since the merge element itself exists.
    return wdFormLetters;
}

MailMergeDataSource MailMerge::DataSource() const {
    MailMergeDataSource f;
    auto mm = Xml();
    auto fuente = HijoL(mm, "dataSource");
    auto consulta = HijoL(mm, "query");
    // Without any trace of a source, the defaults stand and Type stays wdNoMergeInfo.
    if (!mm || (!fuente && !consulta && !HijoL(mm, "odso"))) return f;
    f.QueryString = AtributoL(consulta, "val");
    auto parte = xml::ParteRelacionada(doc_->Paquete(), doc_->ParteDocumento(), "settings");
    if (fuente && parte) {
        if (auto r = doc_->Paquete().RelacionPorId(*parte, AtributoL(fuente, "id"))) {
            f.Name = r->destino;
            if (f.Name.rfind("file:///", 0) == 0) f.Name = f.Name.substr(8);
        }
    }
    auto tipo = AtributoL(HijoL(mm, "dataType"), "val");
    // An odso element outweighs whatever dataType says.
    if (HijoL(mm, "odso") || tipo == "native") f.Type = wdMergeInfoFromODSO;
    else if (tipo == "textFile") f.Type = wdMergeInfoFromWord;
    else if (tipo == "spreadsheet") f.Type = wdMergeInfoFromExcelDDE;
    else if (tipo == "query") f.Type = wdMergeInfoFromMSQueryDDE;
    else f.Type = wdMergeInfoFromODBC;
    return f;
}

MailMerge Document::MailMerge() { return texto::MailMerge(*this); }

}  // namespace tervoxa::texto
