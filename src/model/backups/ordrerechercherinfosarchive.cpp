#include "model/backups/ordrerechercherinfosarchive.h"

#include "foundation/errors/erreur.h"
#include "foundation/errors/exception.h"
#include "model/backups/carteidentite.h"
#include "model/backups/lecteurcarteidentitezv.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametressauvegarde.h"
#include "storage/sessions/listenetbases.h"

namespace zv {
namespace ordrerechercherinfosarchive {

// The smallest line: a byte, a Double, 20 Cardinals, 3 Booleans and an empty string.
constexpr int64_t TailleLigneMin = 1 + 8 + 20 * 4 + 3 + 4;

TypeIdentite FiguresCarte(const QString& ATexte) {
    TCarteIdentiteZV carte;
    try {
        carte.LireCarteIdentite(ATexte);
    } catch (const Exception&) {
        return {};
    }
    return carte.Identite;
}

} // namespace ordrerechercherinfosarchive

void TOrdreRechercherInfosArchive::Executer(Ref<IResultat>& AResultat) {
    FLignes.clear();
    TBaseXiZV* baseXi = BaseXiZVCourante();
    const QString nomBase = CheminNetBaseDIndice(0);
    if (!baseXi || nomBase.isEmpty()) {
        AResultat = Creer<TErreur>("Aucune base n'est ouverte");
        return;
    }
    const Ref<TLecteurCarteIdentiteZV> lecteur = Creer<TLecteurCarteIdentiteZV>();
    FLignes = RecupererListeArchives(nomBase, baseXi->ParametresSauvegarde->GetRec().RepertoireSauvegarde,
                                     baseXi->ParametresArchivage->GetRec().RepertoireArchivage, lecteur.get());
}

void TOrdreRechercherInfosArchive::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TOrdreReseau::SerialiserReponse(AFormateur, AFormat);
    AFormateur->EcrireInteger(int32_t(FLignes.size()));
    for (const TypeAffichageListeArchi& ligne : FLignes) {
        AFormateur->EcrireByte(uint8_t(ligne.TypeArchi));
        AFormateur->EcrireDouble(ligne.DateArchi.Valeur);
        const TypeIdentite i = ordrerechercherinfosarchive::FiguresCarte(ligne.TexteCarte);
        for (const uint32_t n : {i.NbMatieres, i.NbProfs, i.NbClasses, i.NbTDs, i.NbOptions, i.NbGroupes, i.NbSalles, i.NbSites})
            AFormateur->EcrireCardinal(n);
        AFormateur->EcrireBooleen(i.AvecSites);
        AFormateur->EcrireCardinal(i.NbEleves);
        AFormateur->EcrireBooleen(i.AvecEleves);
        for (const uint32_t n : {i.NbResponsables, i.NbCours, i.NbModules, i.NbCursus})
            AFormateur->EcrireCardinal(n);
        AFormateur->EcrireBooleen(i.AvecCursus);
        for (const uint32_t n : {i.NbDemandes, i.NbProgrammes, i.NbAbsencesEleves, i.NbDocsJoints, i.NbDevoirs, i.NbNotes,
                                 i.NbAppreciations})
            AFormateur->EcrireCardinal(n);
        AFormateur->EcrireChaine(ligne.CheminCompletBase);
    }
}

void TOrdreRechercherInfosArchive::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TOrdreReseau::DeserialiserReponse(AFormateur, AFormat);
    const auto erreurLecture = [] { return EReadError(QStringLiteral("Erreur de lecture du flux")); };
    int32_t nombre = 0;
    AFormateur->LireInteger(nombre);
    if (nombre < 0)
        throw erreurLecture();
    VerifierNombreALire(AFormateur, int64_t(nombre) * ordrerechercherinfosarchive::TailleLigneMin);
    QList<TypeAffichageListeArchi> lignes;
    lignes.reserve(nombre);
    for (int32_t n = 0; n < nombre; ++n) {
        TypeAffichageListeArchi ligne;
        uint8_t type = 0;
        AFormateur->LireByte(type);
        if (type > uint8_t(TypeEnumereTypeArchi::BaseCourante))
            throw erreurLecture();
        ligne.TypeArchi = TypeEnumereTypeArchi(type);
        double date = 0;
        AFormateur->LireDouble(date);
        ligne.DateArchi = TDateTime(date);
        TCarteIdentiteZV carte;
        TypeIdentite& i = carte.Identite;
        for (uint32_t* n : {&i.NbMatieres, &i.NbProfs, &i.NbClasses, &i.NbTDs, &i.NbOptions, &i.NbGroupes, &i.NbSalles, &i.NbSites})
            AFormateur->LireCardinal(*n);
        AFormateur->LireBooleen(i.AvecSites);
        AFormateur->LireCardinal(i.NbEleves);
        AFormateur->LireBooleen(i.AvecEleves);
        for (uint32_t* n : {&i.NbResponsables, &i.NbCours, &i.NbModules, &i.NbCursus})
            AFormateur->LireCardinal(*n);
        AFormateur->LireBooleen(i.AvecCursus);
        for (uint32_t* n : {&i.NbDemandes, &i.NbProgrammes, &i.NbAbsencesEleves, &i.NbDocsJoints, &i.NbDevoirs, &i.NbNotes,
                            &i.NbAppreciations})
            AFormateur->LireCardinal(*n);
        ligne.TexteCarte = carte.EnTexte();
        AFormateur->LireChaine(ligne.CheminCompletBase);
        lignes.append(std::move(ligne));
    }
    FLignes = std::move(lignes);
}

} // namespace zv
