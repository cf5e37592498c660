#include "preferences/user/typesparametresutilisateur.h"

namespace zv {

TypeTableauTrisArchivageCourriers TrisArchivageCourriersParDefaut() {
    using G = TypeGenreArchivageCourriers;
    const TypeTrisArchivageCourriers parDestinataire{QStringLiteral("ColArcCourrierDestinataire"),
                                                     QStringLiteral("ColArcCourrierDate")};
    TypeTableauTrisArchivageCourriers tris;
    tris.fill(parDestinataire);
    tris[size_t(G::gacLettreEtudiant)] = {QStringLiteral("ColArcCourrierClasse"),
                                          QStringLiteral("ColArcCourrierDestinataire")};
    tris[size_t(G::gacLettreParent)] = {QStringLiteral("ColArcCourrierDestinataire"),
                                        QStringLiteral("ColArcCourrierCible")};
    for (const G genre : {G::gacSMSEnseignant, G::gacSMSEtudiant, G::gacSMSParent})
        tris[size_t(genre)] = {QStringLiteral("ColArcSMSDate"), QStringLiteral("ColArcSMSClasse")};
    return tris;
}

} // namespace zv
