"""Pen-and-ink drawing, and the symbols that locks, clues and notebook sketches share. See README.md."""
