"""The Windows build played under Wine, its window probe, and a reader of
the executable's resources."""
