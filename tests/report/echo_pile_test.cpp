// The first half of the input echo: run settings and pile data, compared
// byte for byte with the records derived from the layouts, for a few piles
// that between them take every branch (English and SI, circular and
// noncircular, area options, loading types, plug options, enhanced end,
// critical-depth and clay lines), then the pile-type lines of the other
// pile types.
#include <gtest/gtest.h>

#include <string>

#include "run/front_end_test_support.hpp"
#include "model/analysis.hpp"

namespace doran::test {
namespace {

// Top soil point of the two SI decks below: depth 0, soil type 1 (sand), 18 kN/m3 and phi 30. Each
// deck adds its own bottom point, at 30 m or at 40 m, and the first number of its record 9 is that
// same depth.
const SoilPointText kSiSandTop{"0 1 0.8 18 30 0", "0 0 0 12 0 0 0 0 0 1 1 0 0 0"};

// Compares the whole echo for an open steel pipe, then the console text, then the values left in
// the analysis. Record 9 and the soil stay at the deck's defaults, since nothing in this part of
// the report shows them.
TEST(EchoPile, EnglishOpenPipeInTensionWithApiUsaceAndIcp) {
  TempDir dir;
  InputDeck deck;
  // The title is longer than its field. The echo shows 70 characters, so this one ends at "ABUT",
  // while the designer and the job are cut at 60. The 60th character of the job is the blank after
  // "WORKS,", and that blank has to appear in the expected record.
  deck.title = "PIPE PILE P-1 IN TENSION, ENGLISH UNITS, ANCHOR PILE OF THE NORTH ABUTMENT, BENT 4";
  deck.designer = "A. ENGINEER AND B. CHECKER, GEOTECHNICAL SECTION, STATE DEPARTMENT";
  deck.job = "JOB 2026-014, PIER 3, ANCHOR PILES FOR THE TEMPORARY WORKS, PHASE 2";
  deck.record4 = "1 1 2 0";                    // English, open-ended
  deck.record5 = "0 0 24 23 29000000 60 5";    // circular: OD 24 in, ID 23 in, TL 60 ft, PSL 5 ft
  deck.record6 = "0 0 0";                      // no enhanced end: TL - 1e-7 and the pile's bore
  // The numbers are, in order: zero friction length, increment, pile type, taper angle,
  // load-transfer method, CPT switch and the reduced-friction flag. The method number is also the
  // position of that method's flag in record 8: 4 here is API RP 2A, the fourth flag. The last
  // flag chooses between the "Reduced" and "Unfactored" lines.
  deck.record7 = "0 1 1 0 4 0 1";              // steel pipe, API load transfer, reduced friction
  // ICP/MTD is listed in the echo although the CPT switch in record 7 is 0: the list of methods
  // follows these flags alone.
  deck.record8 = "0 1 0 1 0 0 1 0 0";          // USACE, API RP 2A, ICP/MTD
  deck.record12 = "1 0.7";                     // tension, reduction factor 0.7
  // The three options surface in different places of the report: the clay condition under ICP/MTD,
  // the plug option in the last block, and the long pile option under USACE. The first and the
  // third need their method selected in record 8 to be seen here.
  deck.record13 = "1 0 1";                     // drained clay, plug by program, long pile option
  deck.record14 = "0 0";                       // area from the geometry
  // The first number picks the critical-depth line under USACE: 0 for the density rule, 1 for
  // effective stress, 2 for the depth that follows, printed here as 35.50 FT.
  deck.record15 = "2 35.5";                    // user's critical depth
  ConsoleAnalysis run;
  const EchoResult echo = echo_pile(run, dir, deck);
  // A fatal check, because the report and the analysis values below mean something only after an
  // echo that ran to its end.
  ASSERT_TRUE(echo.proceeded);

  // Cross section: 0.7854 (single precision) x (24^2 - 23^2) = 36.9138 in2.
  // Enhanced end: 60 - 1e-7 ft prints as 60.00; its bore is ID 23 in.
  const std::string expected = crlf(R"(



1
          *********************
          * INPUT INFORMATION *
          *********************



          PIPE PILE P-1 IN TENSION, ENGLISH UNITS, ANCHOR PILE OF THE NORTH ABUT

          DESIGNER   : A. ENGINEER AND B. CHECKER, GEOTECHNICAL SECTION, STATE DEPA

          JOB NUMBER : JOB 2026-014, PIER 3, ANCHOR PILES FOR THE TEMPORARY WORKS, |


          METHOD FOR UNIT LOAD TRANSFERS : |

          - API RP 2A (American Petroleum Institute)
            Reduced Unit Side Friction and Unit Side Resistance are used.



          COMPUTATION METHOD(S) FOR PILE CAPACITY : |

          - USACE (U.S. Army Corps of Engineers)
            # Critical Depth Method for Sand:
              At User-Specified Critical Depth =     35.50 FT.
            Use Long Pile Option
          - API RP 2A (American Petroleum Institute)
          - ICP/MTD (Imperial College of London)
            # Use Drained Condition for Clay


          TYPE OF LOADING : |
          - TENSION  |
            REDUCTION FACTOR FOR TENSION LOADING =      0.70


          PILE TYPE : |

          Steel pipe pile or non-tapered portion of monotube pile
          - Open-Ended Pile


          DATA FOR AXIAL STIFFNESS : |

          - MODULUS OF ELASTICITY     = 0.290E+08 PSI
          - CROSS SECTION AREA        =     36.91 IN2


          CIRCULAR PILE PROPERTIES : |

          - OUTSIDE DIAMETER, OD      =     24.00 IN.
          - INTERNAL DIAMETER, ID     =     23.00 IN.
          - TOTAL PILE LENGTH, TL     =     60.00 FT.
          - BATTER ANGLE              =      0.00 DEG
          - PILE STICKUP LENGTH, PSL  =      5.00 FT.
          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.
          - INCREMENT OF PILE LENGTH
            USED IN COMPUTATION       =      1.00 FT.
          - LENGTH OF ENHANCED |
            END SECTION               =     60.00 FT.
          - INTERNAL DIAMETER OF |
            ENHANCED END SECTION      =     23.00 IN.


          PLUGGED/UNPLUGGED CONDITIONS : |
          Internal Pile Plug Calculated by Program
)");
  // The comparison covers every byte, so trailing blanks, blank records and line ends count as
  // much as the numbers do.
  EXPECT_EQ(echo.report, expected);
  EXPECT_EQ(echo.console, crlf(R"(


         COMPUTATION IS PROCEEDING........
)"));

  // What the echo leaves for the computation.
  const Analysis& a = *run.a;
  // The report still prints the total length, 60.00 FT. After the echo the same field holds the
  // length below ground, so code that runs later must not subtract the stickup again.
  EXPECT_DOUBLE_EQ(a.pile.pile_length, 55.0);  // embedded length 60 - 5
  // 47 is 24^2 - 23^2. The factor is 0.7854 rounded to single precision and widened again. With a
  // double 0.7854 the area would be 36.9138, off by about 1e-6, which the two printed decimals
  // hide but this check does not.
  EXPECT_DOUBLE_EQ(a.pile.axial_stiffness_area, 36.91379874944687);  // 0.7853999733924866 x 47
  EXPECT_EQ(a.labels.modulus_label.view(), "PSI");
}

// A positive perimeter makes the pile noncircular: the properties block then lists perimeter and
// tip area in place of the diameters, and the enhanced-end and plug blocks are absent.
TEST(EchoPile, SiHPileWithPerimeterInCompression) {
  TempDir dir;
  InputDeck deck;
  // The 70th character is the blank after "ROW 2,", so the expected title record ends in a blank
  // that must be kept.
  deck.title = "H-PILE HP 360 X 152, SI UNITS, BATTERED 5 DEGREES, ABUTMENT B, ROW 2, PILE 7";
  deck.designer = "C. DESIGNER, FOUNDATION ENGINEERING GROUP, REGIONAL OFFICE NORTH";
  deck.job = "2026-101 BRIDGE OVER THE RIVER, ABUTMENT B, H-PILES FOR THE BACKWALL";
  // The third number is the count of soil points and has to agree with the entries of deck.soil,
  // two here. The second is the interval of the printed capacity rows, which does not show in this
  // echo.
  deck.record4 = "2 2 2 0";                         // SI
  deck.record5 = "1700 0.0194 0 0 200000000 20 1";  // perimeter 1700 mm, tip area 0.0194 m2
  deck.record6 = "0 0 5";                           // batter 5 degrees
  // Method 7 is ICP/MTD, the seventh flag of record 8. The zero friction length and the increment
  // are both 0.5 m, so the two report lines show the same number.
  deck.record7 = "0.5 0.5 6 0 7 1 0";               // H-pile, ICP/MTD load transfer, CPT on
  deck.record8 = "1 1 0 0 0 0 1 0 0";               // FHWA, USACE, ICP/MTD
  deck.record9 = "30 0";
  deck.soil = {kSiSandTop, {"30 1 0.8 18 34 0", "0 0 0 30 0 0 0 0 0 1 1 0 0 0"}};
  deck.record12 = "0 1";    // compression
  // The 0 in first place gives the "Undrained" line, which appears because ICP/MTD is selected.
  deck.record13 = "0 1 0";  // undrained clay, plugged (not shown for a noncircular pile)
  deck.record14 = "0 0";    // area from the geometry: the tip area of an H-pile
  deck.record15 = "1 0";    // critical depth by effective stress
  ConsoleAnalysis run;
  const EchoResult echo = echo_pile(run, dir, deck);
  ASSERT_TRUE(echo.proceeded);

  // Perimeter and tip area are shown as entered; 0.0194 m2 prints 0.02.
  const std::string expected = crlf(R"(



1
          *********************
          * INPUT INFORMATION *
          *********************



          H-PILE HP 360 X 152, SI UNITS, BATTERED 5 DEGREES, ABUTMENT B, ROW 2, |

          DESIGNER   : C. DESIGNER, FOUNDATION ENGINEERING GROUP, REGIONAL OFFICE N

          JOB NUMBER : 2026-101 BRIDGE OVER THE RIVER, ABUTMENT B, H-PILES FOR THE |


          METHOD FOR UNIT LOAD TRANSFERS : |

          - ICP/MTD (Imperial College of London)
            Unfactored Unit Side Friction and Unit Side Resistance are used.



          COMPUTATION METHOD(S) FOR PILE CAPACITY : |

          - FHWA (Federal Highway Administration)
          - USACE (U.S. Army Corps of Engineers)
            # Critical Depth Method for Sand:
              At Effective Stress Reaching 3,500 psf (185 kPa)
          - ICP/MTD (Imperial College of London)
            # Use Undrained Condition for Clay


          TYPE OF LOADING : |
          - COMPRESSION  |


          PILE TYPE : |

          H-Pile/Steel Pile


          DATA FOR AXIAL STIFFNESS : |

          - MODULUS OF ELASTICITY     = 0.200E+09 KPA
          - CROSS SECTION AREA        =      0.02 M2 |


          NONCIRCULAR PILE PROPERTIES : |

          - TOTAL PILE LENGTH, TL     =     20.00 M. |
          - BATTER ANGLE              =      5.00 DEG
          - PILE STICKUP LENGTH, PSL  =      1.00 M. |
          - ZERO FRICTION LENGTH, ZFL =      0.50 M. |
          - PERIMETER OF PILE         =   1700.00 MM.
          - TIP AREA OF PILE          =      0.02 M2 |
          - INCREMENT OF PILE LENGTH
            USED IN COMPUTATION       =      0.50 M. |
)");
  EXPECT_EQ(echo.report, expected);

  const Analysis& a = *run.a;
  // The report rounds this area to 0.02 M2, so the exact value can be checked only here. The tip
  // area is entered in m2 already, unlike the diameters of a circular pile, which are in mm and
  // need scaling.
  EXPECT_DOUBLE_EQ(a.pile.axial_stiffness_area, 0.0194);  // the tip area, never converted
  // The factor is pi in single precision, widened to double. The ordinary double value of pi
  // differs from it by about 3e-8 of its size, far more than this comparison allows. The report
  // itself prints the angle in degrees, 5.00.
  EXPECT_DOUBLE_EQ(a.pile.batter_angle, 5 * 3.1415927410125732 / 180);  // radians from here on
  // 20 m less 1 m of stickup, measured along the pile: the batter of 5 degrees does not shorten
  // it.
  EXPECT_DOUBLE_EQ(a.pile.pile_length, 19.0);
  EXPECT_EQ(a.labels.modulus_label.view(), "KPA");
}

// Covers the area table and two lines that must stay out: the tension factor and the plug block.
// Neither USACE nor ICP/MTD is selected, so there is no critical-depth or clay line either.
TEST(EchoPile, EnglishSquareConcreteWithAreaTableInTensionWithoutApi) {
  TempDir dir;
  InputDeck deck;
  deck.title = "PRECAST CONCRETE PILE 18 IN SQUARE, ENGLISH UNITS, UPLIFT CHECK AT PIER 9 OF 12";
  deck.designer = "D. ANALYST, PILE DESIGN UNIT, CONSULTING ENGINEERS AND PARTNERS LTD";
  deck.job = "JOB 77-3, PIER 9 OF THE VIADUCT, SQUARE PILES IN THE RIVER CHANNEL";
  deck.record4 = "1 2 2 0";
  // An 18 in square: 4 x 18 = 72 in around and 18 x 18 = 324 in2 at the tip. Both diameters are 0.
  deck.record5 = "72 324 0 0 4000000 50 2";  // perimeter 72 in, tip area 324 in2
  deck.record7 = "0 2 3 0 1 0 0";            // precast concrete, FHWA load transfer
  deck.record8 = "1 0 1 0 0 0 0 0 0";        // FHWA, Revised Lambda
  deck.record12 = "1 0.6";                   // tension; no API RP 2A, so no factor line
  // The plug option 2 leaves no trace in the expected report, because the pile is noncircular.
  deck.record13 = "0 2 0";
  // The first number is the count of table rows that follow and the second, 2, selects the table.
  // Distances run over the total length, from 0 to 50 ft, not over the embedded 48 ft.
  deck.record14 = "3 2\n0 324\n25.5 324\n50 289.5";  // area table along the pile
  ConsoleAnalysis run;
  const EchoResult echo = echo_pile(run, dir, deck);
  ASSERT_TRUE(echo.proceeded);

  // Under the cross section heading the table takes the place of the single area value: one line
  // per point of record 14, with distance and area each to two decimals.
  const std::string expected = crlf(R"(



1
          *********************
          * INPUT INFORMATION *
          *********************



          PRECAST CONCRETE PILE 18 IN SQUARE, ENGLISH UNITS, UPLIFT CHECK AT PIE

          DESIGNER   : D. ANALYST, PILE DESIGN UNIT, CONSULTING ENGINEERS AND PARTN

          JOB NUMBER : JOB 77-3, PIER 9 OF THE VIADUCT, SQUARE PILES IN THE RIVER C


          METHOD FOR UNIT LOAD TRANSFERS : |

          - FHWA (Federal Highway Administration)
            Unfactored Unit Side Friction and Unit Side Resistance are used.



          COMPUTATION METHOD(S) FOR PILE CAPACITY : |

          - FHWA (Federal Highway Administration)
          - Revised Lambda


          TYPE OF LOADING : |
          - TENSION  |


          PILE TYPE : |

          Precast concrete pile (Square/Rectangular/Orthogonal)


          DATA FOR AXIAL STIFFNESS : |

          - MODULUS OF ELASTICITY     = 0.400E+07 PSI
          - CROSS SECTION AREA ALONG PILE LENGTH
           DIST.,FT.           AREA,IN2
                0.00              324.00
               25.50              324.00
               50.00              289.50


          NONCIRCULAR PILE PROPERTIES : |

          - TOTAL PILE LENGTH, TL     =     50.00 FT.
          - BATTER ANGLE              =      0.00 DEG
          - PILE STICKUP LENGTH, PSL  =      2.00 FT.
          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.
          - PERIMETER OF PILE         =     72.00 IN.
          - TIP AREA OF PILE          =    324.00 IN2
          - INCREMENT OF PILE LENGTH
            USED IN COMPUTATION       =      2.00 FT.
)");
  EXPECT_EQ(echo.report, expected);
}

// The closed steel pipe keeps the enhanced-end and plug blocks, whereas the closed concrete pile
// in the table of cases further down has neither.
TEST(EchoPile, SiClosedPipeWithEnhancedEndUnplugged) {
  TempDir dir;
  InputDeck deck;
  deck.title = "CLOSED STEEL PIPE 610 MM, SI UNITS, ENHANCED TIP SECTION, QUAY WALL PILE 12";
  deck.designer = "E. GEOTECHNICIAN, MARINE STRUCTURES DIVISION, PORT AUTHORITY OF THE CITY";
  deck.job = "Q-2026/55 QUAY WALL EXTENSION, BERTH 4, CLOSED-ENDED PIPE PILES WITH SHOES";
  deck.record4 = "2 1 2 1";                         // SI, close-ended
  deck.record5 = "0 0 610 570 200000000 25 1.5";    // OD 610 mm, ID 570 mm
  // The enhanced end of 4 m differs from the embedded length of 23.5 m, so its two entries are
  // printed, with the bore of 580 mm next to the pile's own 570 mm.
  deck.record6 = "4 580 10";                        // enhanced end 4 m with bore 580 mm; batter 10
  // Method 5, the user's units, matches the fifth flag of record 8. The last flag is 1, hence the
  // "Reduced" line.
  deck.record7 = "1 0.5 1 0 5 0 1";                 // user's load-transfer units, reduced friction
  deck.record8 = "0 1 0 0 1 0 0 0 0";               // USACE, user's units
  deck.record9 = "40 0";
  deck.soil = {kSiSandTop, {"40 1 0.8 18 34 0", "0 0 0 30 0 0 0 0 0 1 1 0 0 0"}};
  deck.record12 = "0 1";
  // The plug line follows this option even though record 4 says the pile is close-ended. No clay
  // line appears, since ICP/MTD is not selected.
  deck.record13 = "0 2 0";  // unplugged
  deck.record14 = "0 0";
  deck.record15 = "0 0";    // critical depth by density
  ConsoleAnalysis run;
  const EchoResult echo = echo_pile(run, dir, deck);
  ASSERT_TRUE(echo.proceeded);

  // Cross section: 0.7854 (single) x (610^2 - 570^2) mm2 / 1000 / 1000 = 0.0371 m2.
  const std::string expected = crlf(R"(



1
          *********************
          * INPUT INFORMATION *
          *********************



          CLOSED STEEL PIPE 610 MM, SI UNITS, ENHANCED TIP SECTION, QUAY WALL PI

          DESIGNER   : E. GEOTECHNICIAN, MARINE STRUCTURES DIVISION, PORT AUTHORITY

          JOB NUMBER : Q-2026/55 QUAY WALL EXTENSION, BERTH 4, CLOSED-ENDED PIPE PI


          METHOD FOR UNIT LOAD TRANSFERS : |

          - Load-transfer Units specified by User
            Reduced Unit Side Friction and Unit Side Resistance are used.



          COMPUTATION METHOD(S) FOR PILE CAPACITY : |

          - USACE (U.S. Army Corps of Engineers)
            # Critical Depth Method for Sand:
              10 to 20 Pile Diameter based on the Density
          - Load-transfer Units specified by User


          TYPE OF LOADING : |
          - COMPRESSION  |


          PILE TYPE : |

          Steel pipe pile or non-tapered portion of monotube pile
          - Close-Ended Pile


          DATA FOR AXIAL STIFFNESS : |

          - MODULUS OF ELASTICITY     = 0.200E+09 KPA
          - CROSS SECTION AREA        =      0.04 M2 |


          CIRCULAR PILE PROPERTIES : |

          - OUTSIDE DIAMETER, OD      =    610.00 MM.
          - INTERNAL DIAMETER, ID     =    570.00 MM.
          - TOTAL PILE LENGTH, TL     =     25.00 M. |
          - BATTER ANGLE              =     10.00 DEG
          - PILE STICKUP LENGTH, PSL  =      1.50 M. |
          - ZERO FRICTION LENGTH, ZFL =      1.00 M. |
          - INCREMENT OF PILE LENGTH
            USED IN COMPUTATION       =      0.50 M. |
          - LENGTH OF ENHANCED |
            END SECTION               =      4.00 M. |
          - INTERNAL DIAMETER OF |
            ENHANCED END SECTION      =    580.00 MM.


          PLUGGED/UNPLUGGED CONDITIONS : |
          Unplugged for open-ended pile
)");
  EXPECT_EQ(echo.report, expected);

  const Analysis& a = *run.a;
  // 610^2 - 570^2 = 47200 mm2, times 0.7853999733924866 and scaled to m2. The report shows 0.04,
  // so the digits are checked here.
  EXPECT_DOUBLE_EQ(a.pile.axial_stiffness_area, 0.03707087874412537);
  EXPECT_DOUBLE_EQ(a.pile.batter_angle, 10 * 3.1415927410125732 / 180);
  // 25 m less 1.5 m of stickup. A batter of 10 degrees would take off about 1.5 percent if it
  // entered, and it does not.
  EXPECT_DOUBLE_EQ(a.pile.pile_length, 23.5);
}

// Concrete is pile type 3, and its perimeter of 0 selects the "Circular/Tubular" line and the
// open-ended line below it.
TEST(EchoPile, EnglishOpenConcreteCylinderPluggedEnhancedEndAtEmbeddedLength) {
  TempDir dir;
  InputDeck deck;
  deck.title = "PRECAST CONCRETE CYLINDER PILE 36 IN, ENGLISH UNITS, PLUGGED, DOLPHIN PILE";
  deck.designer = "F. REVIEWER, HARBOUR WORKS OFFICE, COASTAL ENGINEERING AND DREDGING UNIT";
  deck.job = "JOB 2026-230, MOORING DOLPHIN D3, CYLINDER PILES DRIVEN OPEN-ENDED IN SAND";
  deck.record4 = "1 1 2 0";
  deck.record5 = "0 0 36 26 4500000 45 3";  // circular concrete, OD 36 in, ID 26 in
  deck.record6 = "42 30 0";                 // enhanced end exactly the embedded length 45 - 3
  deck.record7 = "2 0.5 3 1.5 3 1 0";       // taper angle given, but a concrete pile is not tapered
  // API RP 2A is selected and the taper angle is not zero, so the pile type alone keeps the taper
  // line out of this report.
  deck.record8 = "0 0 1 1 0 0 0 0 1";       // Revised Lambda, API RP 2A, UWA
  // UWA is the ninth flag. It adds its name to the list but no clay line; that line goes with
  // ICP/MTD.
  deck.record9 = "80 486.95";
  // The second number is the cross section area that option 1 of record 14 takes. It equals the
  // annulus area to two decimals: 0.7854 x (36^2 - 26^2) = 486.948.
  deck.record12 = "0 1";
  deck.record13 = "0 1 0";  // plugged
  deck.record14 = "0 1";    // area as given in record 9
  ConsoleAnalysis run;
  const EchoResult echo = echo_pile(run, dir, deck);
  ASSERT_TRUE(echo.proceeded);

  // No enhanced-end lines: the enhanced end equals the embedded length.
  const std::string expected = crlf(R"(



1
          *********************
          * INPUT INFORMATION *
          *********************



          PRECAST CONCRETE CYLINDER PILE 36 IN, ENGLISH UNITS, PLUGGED, DOLPHIN |

          DESIGNER   : F. REVIEWER, HARBOUR WORKS OFFICE, COASTAL ENGINEERING AND D

          JOB NUMBER : JOB 2026-230, MOORING DOLPHIN D3, CYLINDER PILES DRIVEN OPEN


          METHOD FOR UNIT LOAD TRANSFERS : |

          - Revised Lambda
            Unfactored Unit Side Friction and Unit Side Resistance are used.



          COMPUTATION METHOD(S) FOR PILE CAPACITY : |

          - Revised Lambda
          - API RP 2A (American Petroleum Institute)
          - UWA (University of Western Australia)


          TYPE OF LOADING : |
          - COMPRESSION  |


          PILE TYPE : |

          Precast concrete pile (Circular/Tubular)
          - Open-Ended Pile


          DATA FOR AXIAL STIFFNESS : |

          - MODULUS OF ELASTICITY     = 0.450E+07 PSI
          - CROSS SECTION AREA        =    486.95 IN2


          CIRCULAR PILE PROPERTIES : |

          - OUTSIDE DIAMETER, OD      =     36.00 IN.
          - INTERNAL DIAMETER, ID     =     26.00 IN.
          - TOTAL PILE LENGTH, TL     =     45.00 FT.
          - BATTER ANGLE              =      0.00 DEG
          - PILE STICKUP LENGTH, PSL  =      3.00 FT.
          - ZERO FRICTION LENGTH, ZFL =      2.00 FT.
          - INCREMENT OF PILE LENGTH
            USED IN COMPUTATION       =      0.50 FT.


          PLUGGED/UNPLUGGED CONDITIONS : |
          Plugged for open-ended pile
)");
  EXPECT_EQ(echo.report, expected);
}

// The pile-type lines, the taper line and the pile properties of the other
// pile types, from the pile-type heading to the end of the echo.
struct PileTypeCase {
  // Shown by the trace when a check fails, so it states what sets the case apart.
  const char* name;
  const char* record4;
  const char* record5;
  const char* record7;
  const char* record8;
  // The second number is the entered area. It matters to the cases whose record 14 has option 1 or
  // -1 and is 0 in the others.
  const char* record9;
  const char* record14;
  // Starts with the newline after the raw string's opening, then the pile-type heading, and runs
  // to the last byte of the report.
  const char* expected;
};

TEST(EchoPile, OtherPileTypesTaperLineAndProperties) {
  // The taper line needs both a tapered pile type and API RP 2A: types 2 and 7 print it, while
  // type 5 without that method does not, at the same 0.5 degrees. The areas tell the options
  // apart: geometry would give 0.7854 x 14^2 = 153.94 in2 for the uniform taper pile, not the
  // 150.50 it keeps. A perimeter of -1 counts as noncircular for the pile-type line but as
  // circular for the properties and the area.
  const PileTypeCase cases[] = {
      {"timber pile, API RP 2A selected, taper 0.5 degrees: taper line; disc area", "1 1 2 0",
       "0 0 12 0 1500000 40 2", "0 1 2 0.5 4 0 0", "0 0 0 1 0 0 0 0 0", "80 0", "0 0",
       // 0.7854 (single) x 12^2 = 113.0976 in2
       R"(
          PILE TYPE : |

          Timber pile
          Angle of taper for a tapered pile  (degrees) =      0.50


          DATA FOR AXIAL STIFFNESS : |

          - MODULUS OF ELASTICITY     = 0.150E+07 PSI
          - CROSS SECTION AREA        =    113.10 IN2


          CIRCULAR PILE PROPERTIES : |

          - OUTSIDE DIAMETER, OD      =     12.00 IN.
          - TOTAL PILE LENGTH, TL     =     40.00 FT.
          - BATTER ANGLE              =      0.00 DEG
          - PILE STICKUP LENGTH, PSL  =      2.00 FT.
          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.
          - INCREMENT OF PILE LENGTH
            USED IN COMPUTATION       =      1.00 FT.
)"},
      {"uniform taper pile without API RP 2A: no taper line; area option -1 keeps the input",
       "1 1 2 0", "0 0 14 0 1500000 40 2", "0 1 5 0.5 1 0 0", "1 0 0 0 0 0 0 0 0", "80 150.5",
       "0 -1",
       R"(
          PILE TYPE : |

          Raymond Uniform taper pile


          DATA FOR AXIAL STIFFNESS : |

          - MODULUS OF ELASTICITY     = 0.150E+07 PSI
          - CROSS SECTION AREA        =    150.50 IN2


          CIRCULAR PILE PROPERTIES : |

          - OUTSIDE DIAMETER, OD      =     14.00 IN.
          - TOTAL PILE LENGTH, TL     =     40.00 FT.
          - BATTER ANGLE              =      0.00 DEG
          - PILE STICKUP LENGTH, PSL  =      2.00 FT.
          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.
          - INCREMENT OF PILE LENGTH
            USED IN COMPUTATION       =      1.00 FT.
)"},
      {"tapered monotube, API RP 2A selected, taper 0.5 degrees", "1 1 2 0",
       "0 0 16 0 29000000 40 2", "0 1 7 0.5 4 0 0", "0 0 0 1 0 0 0 0 0", "80 20", "0 1",
       R"(
          PILE TYPE : |

          Tapered portion of Monotube pile
          Angle of taper for a tapered pile  (degrees) =      0.50


          DATA FOR AXIAL STIFFNESS : |

          - MODULUS OF ELASTICITY     = 0.290E+08 PSI
          - CROSS SECTION AREA        =     20.00 IN2


          CIRCULAR PILE PROPERTIES : |

          - OUTSIDE DIAMETER, OD      =     16.00 IN.
          - TOTAL PILE LENGTH, TL     =     40.00 FT.
          - BATTER ANGLE              =      0.00 DEG
          - PILE STICKUP LENGTH, PSL  =      2.00 FT.
          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.
          - INCREMENT OF PILE LENGTH
            USED IN COMPUTATION       =      1.00 FT.
)"},
      {"close-ended circular concrete: no enhanced-end and plug lines; annulus area", "1 1 2 1",
       "0 0 18 10 4000000 40 2", "0 1 3 0 4 0 0", "0 0 0 1 0 0 0 0 0", "80 0", "0 0",
       // 0.7854 (single) x (18^2 - 10^2) = 175.9296 in2
       R"(
          PILE TYPE : |

          Precast concrete pile (Circular/Tubular)
          - Close-Ended Pile


          DATA FOR AXIAL STIFFNESS : |

          - MODULUS OF ELASTICITY     = 0.400E+07 PSI
          - CROSS SECTION AREA        =    175.93 IN2


          CIRCULAR PILE PROPERTIES : |

          - OUTSIDE DIAMETER, OD      =     18.00 IN.
          - INTERNAL DIAMETER, ID     =     10.00 IN.
          - TOTAL PILE LENGTH, TL     =     40.00 FT.
          - BATTER ANGLE              =      0.00 DEG
          - PILE STICKUP LENGTH, PSL  =      2.00 FT.
          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.
          - INCREMENT OF PILE LENGTH
            USED IN COMPUTATION       =      1.00 FT.
)"},
      {"concrete with a negative perimeter: square-pile line, circular properties, disc area",
       "1 1 2 0", "-1 0 18 0 4000000 40 2", "0 1 3 0 4 0 0", "0 0 0 1 0 0 0 0 0", "80 0", "0 0",
       // 0.7854 (single) x 18^2 = 254.4696 in2
       R"(
          PILE TYPE : |

          Precast concrete pile (Square/Rectangular/Orthogonal)


          DATA FOR AXIAL STIFFNESS : |

          - MODULUS OF ELASTICITY     = 0.400E+07 PSI
          - CROSS SECTION AREA        =    254.47 IN2


          CIRCULAR PILE PROPERTIES : |

          - OUTSIDE DIAMETER, OD      =     18.00 IN.
          - TOTAL PILE LENGTH, TL     =     40.00 FT.
          - BATTER ANGLE              =      0.00 DEG
          - PILE STICKUP LENGTH, PSL  =      2.00 FT.
          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.
          - INCREMENT OF PILE LENGTH
            USED IN COMPUTATION       =      1.00 FT.
)"},
  };
  for (const PileTypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Directory, deck and analysis are new for each case, because the echo changes the analysis,
    // for example the pile length, and a second run on it would start from altered values.
    TempDir dir;
    InputDeck deck;
    deck.record4 = c.record4;
    deck.record5 = c.record5;
    deck.record7 = c.record7;
    deck.record8 = c.record8;
    deck.record9 = c.record9;
    deck.record14 = c.record14;
    ConsoleAnalysis run;
    const EchoResult echo = echo_pile(run, dir, deck);
    // A failure here or at the heading ends the whole test and skips the remaining cases; a
    // mismatch in the final comparison lets the loop go on.
    ASSERT_TRUE(echo.proceeded);
    // The search text includes the blank before the line end, as the report writes it. What comes
    // before the heading, such as titles and method lists, is left to the full comparisons above.
    const std::size_t heading = echo.report.find("          PILE TYPE : \r\n");
    // Without this check a missing heading would pass npos to substr, which throws
    // std::out_of_range and hides the real cause.
    ASSERT_NE(heading, std::string::npos);
    // For the two to match, crlf has to drop the newline that opens the raw string, turn the
    // others into CR LF and remove the bar that marks a trailing blank.
    EXPECT_EQ(echo.report.substr(heading), crlf(c.expected));
  }
}

// The opposite of the long titles above: text shorter than its field is filled with blanks on the
// right, and those blanks are part of the record.
TEST(EchoPile, ShortTitlesArePaddedToTheirFields) {
  TempDir dir;
  InputDeck deck;
  deck.title = "PILE P-10";  // 9 characters: A70 shows them and 61 blanks
  // An empty designer still takes up its field, as 60 blanks after the label.
  deck.designer = "";
  deck.job = "J";
  ConsoleAnalysis run;
  const EchoResult echo = echo_pile(run, dir, deck);
  ASSERT_TRUE(echo.proceeded);
  const std::vector<std::string> records = records_of(echo.report);
  // Guards the index 14 used below. The title, designer and job records stand at 10, 12 and 14,
  // with a blank record between them.
  ASSERT_GT(records.size(), 14u);
  // 10 blanks of margin, 9 characters and 61 blanks: 80 in all. The next two records are 83 long,
  // from the margin, a label of 13 characters and a field of 60.
  EXPECT_EQ(records[10], std::string(10, ' ') + "PILE P-10" + std::string(61, ' '));
  EXPECT_EQ(records[12], std::string(10, ' ') + "DESIGNER   : " + std::string(60, ' '));
  EXPECT_EQ(records[14], std::string(10, ' ') + "JOB NUMBER : J" + std::string(59, ' '));
}

}  // namespace
}  // namespace doran::test
