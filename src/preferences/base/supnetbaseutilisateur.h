#pragma once
// The application's base with its user: it keeps the connected user's preferences of the base
// (TParametresUtilisateur), builds their defaults after every read and reads and writes them in
// the user's ".util" file. Only the displayed base (position 0) reads or writes that stream and
// resets the extraction of resource links.
//
// The stream, written with the binary formatter (4-byte little-endian integers):
//   Int32 20565 (55 50 00 00), then the version 12, 0, 2, 7 as four Int32;
//   the preferences' body;
//   the extraction of resource links: Int32 count, then per link Int32 Ident and Boolean, in the
//   order of the identifiers;
//   the column choices of every list (preferences/columns/supcolon.h);
//   the user's options of the print definitions, as they write them, when they are registered.
// A stream without the marker comes from an older program: its first three Int32 are the first
// three numbers of its version and the eighth Int32 the fourth. Streams before 12.0 hold, after
// the column choices, the eye marks in their older layout.

#include "model/base/netbasezv.h"

#include <memory>

namespace zv {

class TExtractionElements;
class TParametresUtilisateur;

// The version of the user-parameter stream written.
TypeVersion VersionParametresUtilisateurs();
// The version of the stream read from the formatter's position, which is then put back; false
// when the header cannot be read (too short, a number out of range).
bool LireVersionParametresUtilisateurs(TBinaryFormatter& AFormateur, TypeVersion& AVersion);

class TSupNetBaseUtilisateur : public TNetBaseClientServeurZV {
    ZV_CLASSE(TSupNetBaseUtilisateur, TNetBaseClientServeurZV)
public:
    TSupNetBaseUtilisateur(int32_t APosition, TBaseXiZV* ABaseXi, TListeNetFormatterClass* AFormatters,
                           uint32_t AEtats = 0);
    ~TSupNetBaseUtilisateur() override;

    // Loaded, with the user's parameters applied.
    bool EstChargee() const override;
    bool ParametresUtilisateursCharges() const noexcept { return FParametresUtilisateursCharges; }
    // Set at creation, cleared once the user's parameters have been read.
    bool ParametresUtilisateursNonLus() const noexcept { return FParametresUtilisateursNonLus; }
    // None before the first read.
    TParametresUtilisateur* ParametresUtilisateur() const noexcept { return FParametresUtilisateur.get(); }
    // The user's parameters are forgotten first.
    void FermerBase() override;
    // New preferences with their default colours; for the displayed base the extraction of resource
    // links is reset from them, the column choices of every list take their defaults and the print
    // definitions forget the user's options.
    void InitialiserParametresUtilisateurs() override;
    // What follows the extraction of resource links in a stream of AVersion: the column choices
    // (their defaults when they cannot be read), before 12.0 the older eye marks (those of
    // companies, supervisors, grading periods and panels from 11.0.0) and visibility options, then
    // the print definitions' part.
    void LireFinParametresUtilisateurs(TBinaryFormatter& AFormateur, const TypeVersion& AVersion);

protected:
    // The inherited step, then the default user parameters.
    void ApresLecture(Ref<IErreur>& AErreur) override;
    // A version below 9 shows "Les paramètres utilisateurs vont être réinitialisé. La version '%0:s'
    // est trop ancienne." and takes the defaults; otherwise the print definitions forget the user's
    // options first, and a stream whose preferences have no marker leaves the rest as it is.
    void LireParametresUtilisateurs(TBinaryFormatter& AFormateur) override;
    void EcrireParametresUtilisateurs(TBinaryFormatter& AFormateur) override;
    void ApresLectureParametresUtilisateurs() override;
    // Every resource link takes its default extraction from the preferences.
    void ReinitialiserExtractionRelationsRessources();

private:
    void LireExtractionRelationsRessources(TBinaryFormatter& AFormateur);
    // A count, then pairs of Ident and Boolean; none: the pairs are skipped.
    void LireAncienneExtraction(TBinaryFormatter& AFormateur, TExtractionElements* AExtraction);
    void EcrireExtractionRelationsRessources(TBinaryFormatter& AFormateur);

    bool FParametresUtilisateursCharges = false;
    bool FParametresUtilisateursNonLus = true;
    std::unique_ptr<TParametresUtilisateur> FParametresUtilisateur;
};

} // namespace zv
