#pragma once
// The figure library: angles, labels, dimension arcs, grids, arrows, polygons,
// marks, the coordinate plane and graphs, braces, stacked equations, slope
// triangles, scaled tick labels and line and arc constructions.
#include "engine/shared.h"

namespace eng {

void ComputeRayAngles();
void ComputeVectorAngle();
void AngleDegreesText();
void PlaceVertexLabel();
void DrawDimensionArc();
void DrawGrid();
void DrawArrow();
void DrawPolygon();
void LabelVerticesWithLetters();
void LabelVerticesFromList();
void DrawTickMarks();
void DrawParallelMarks();
void DrawRightAngleMark();
void DrawAngleMark();
void DrawCoordinatePlane();
void PlotGraph();
void PlotCurve();
void PlotVerticalLine();
void PlotPoint();
void DrawLeftBrace();
void DrawStackedEquations();
void DrawSlopeTriangle();
void DrawRiseLabel();
void DrawRunLabel();
void DrawScaledTickLabels();
void IntersectLines();
void PointOnLine();
void PointOnArc();
void DrawPerpendicularFoot();

}  // namespace eng
